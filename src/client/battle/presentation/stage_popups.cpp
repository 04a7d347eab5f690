// The 3D board's popups of a skill: a blow with what its target's defences give back, or the skill's value.

#include "client/battle/presentation/skill_rows.h"
#include "client/battle/presentation/stage_view.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

/// Each Shield and Bodyguard on a piece that a blow strikes, in the order in which they came. This board tells
/// what they give back ("+4"); the flat boards tell what they take off the blow ("-4").
std::vector<Popup> defence_popups(const protocol::Player& piece) {
    std::vector<Popup> popups;
    for (const protocol::CARDEFFECTS& effect : piece.CARD_EFFECTS) {
        if (effect.effect_typ == "Shield" || effect.effect_typ == "Bodyguard") {
            popups.push_back({effect.value, "Health", effect.effect_typ, Color::rgb(0x22B24C)});
        }
    }
    return popups;
}

} // namespace

std::vector<Popup> Tavrinel_Move_Normal::stage_popups(const SkillCast& cast, const SkillCast::Hit& hit) const {
    const std::string name = name_of(cast);
    int blow = cast.value;
    if (row_of(cast.type).stage.tells_card_value) {
        blow = 0;
        for (const protocol::CARDSkills& skill : board().piece(cast.caster).CARD_Skills) {
            if (skill.SKILL_TYP == name) {
                blow = skill.SKILL_ATT;
            }
        }
    }
    if (rules::facts_of(cast.type).damages()) {
        std::vector popups{loss_popup(blow, name)};
        std::ranges::copy(defence_popups(board().piece(hit.piece)), std::back_inserter(popups));
        return popups;
    }
    std::vector<Popup> popups = skill_popups(cast, hit);
    if (row_of(cast.type).stage.tells_loss) {
        popups.front().value = -cast.value;
    }
    return popups;
}

} // namespace client
