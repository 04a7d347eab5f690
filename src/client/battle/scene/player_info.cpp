/*
 * Fills a panel with one piece of the board and opens the help for its skills. show copies the
 * piece into piece_, and the effect list's cells and the help pages read that copy, so show has to
 * come before them. They tell of the piece as it stood at the last show.
 */
#include "client/battle/scene/player_info.h"

#include "client/battle/scene/game_help.h"
#include "client/widgets/card_tile.h"

namespace client {

void Battle_PlayerInfo::show(const Battle_FieldPlayers& board, PieceId id) {
    piece_ = board.piece(id);
    const Object panel = object();
    const CardFace face = CardFace::of(piece_, id);
    panel["txt_name"].set_text(piece_.CARD_NAME);
    panel["Card"].get<CardTile>().set_player(face);
    fill_skill_block(panel, face, CostText::as_loss);
    // The board names its skills and passive by their types in small letters, however the reply spells them.
    const auto name_row = [&](const std::string& row, const std::string& type) {
        panel[row]["Name"].set_text(get_skillname_from_xml_for_skill(support::to_lower(type)));
    };
    // Three skill rows are filled, numbered from 1: skill 0 goes to pnl_Player_ATT_1_Info, and a
    // fourth skill is passed over.
    for (size_t i = 0; i < std::min<size_t>(face.skills.size(), 3); ++i) {
        name_row(fmt::format("pnl_Player_ATT_{}_Info", i + 1), face.skills[i].type);
    }
    if (!face.passives.empty()) {
        name_row("pnl_Player_PASSIV_Info", face.passives.front().type);
    }

    const auto tint_value = [&](const std::string& row, const std::string& type) {
        // A bonus counts only if both its race and its type match, compared exactly as spelled.
        // The colour is set either way, so that a row tinted for an earlier piece goes back to
        // 0x00FFFF.
        const bool boosted = std::ranges::any_of(board.bonuses(), [&](const protocol::EventBonus& bonus) {
            return bonus.target == piece_.CARD_RACE && bonus.effect == type;
        });
        panel[row]["Value"].set_color(Color::rgb(boosted ? 0xFFEB04 : 0x00FFFF));
    };
    for (size_t i = 0; i < std::min<size_t>(face.skills.size(), 3); ++i) {
        tint_value(fmt::format("pnl_Player_ATT_{}_Info", i + 1), face.skills[i].type);
    }
    if (!face.passives.empty()) {
        tint_value("pnl_Player_PASSIV_Info", face.passives.front().type);
    }

    // The cells read piece_ by index as they are filled, so piece_ must already hold the new piece
    // when the list reloads.
    EffectList->reload(
        {.count = static_cast<int>(piece_.CARD_EFFECTS.size()), .fill = [this](Object cell, int index) {
             const protocol::CARDEFFECTS& effect = piece_.CARD_EFFECTS[index];
             cell["type"].set_picture(skill_icon(effect.effect_typ));
             cell["effect"].set_text(get_skillname_from_xml_for_skill(support::to_lower(effect.effect_typ)));
             cell["value"].set_text(effect.value);
         }});
    panel.show();
}

namespace {

/// The help pages bear the types in lower case, whereas the texts of a skill go by its name as the card
/// writes it.
void open_help(const std::string& type, const std::string& direction, int value) {
    GameHelp& help = scripts().get<GameHelp>();
    help.switchTutorial("skillinfo");
    help.setGameInfoViewWithValues(help.set_couter_to_Skill(support::to_lower(type)), "skill", direction,
                                   value);
}

} // namespace

void Battle_PlayerInfo::show_skillinfo(int attack) const {
    // Skill 0 is the first; at() throws for a place that the piece does not have.
    const protocol::CARDSkills& skill = piece_.CARD_Skills.at(attack);
    open_help(skill.SKILL_TYP, skill.SKILL_DIRECTION, skill.SKILL_ATT);
}

void Battle_PlayerInfo::show_passivinfo() const {
    const protocol::CARDPASSIV& passive = piece_.CARD_PASSIV.at(0);
    open_help(passive.PASSIV_TYPE, "", passive.PASSIV_VALUE);
}

void Battle_PlayerInfo::turn_page() const {
    const Object artefacts = object()["_Artefakte"];
    // The active flag of the artefact page is the only record of which page is open. _Skills gets
    // the opposite, so a press leaves exactly one of the two set active.
    const bool to_artefacts = !artefacts.active();
    artefacts.set_active(to_artefacts);
    object()["_Skills"].set_active(!to_artefacts);
}

ENGINE_COMPONENT(Battle_PlayerInfo, EffectList, show_skillinfo, show_passivinfo, F_btn_left_info,
                 F_btn_right_info);

} // namespace client
