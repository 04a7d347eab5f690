// A skill's part of an entry: what the reply's record of it means, and what the model takes of it.

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/skill_rows.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

std::optional<SkillCast> Tavrinel_BattleStepController::cast_of(const protocol::move_history& entry) const {
    const protocol::SKILL_MOVE& skill = entry.SKILL_MOVE;
    const std::optional<rules::SkillType> type = rules::skill_named(skill.typ);
    // The 3D scene marks the target of a name that it does not know; the flat scene shows nothing of it.
    if (skill.typ.empty() || (!type && views_.size() == 1)) {
        return std::nullopt;
    }
    SkillCast cast{entry.ID,
                   {entry.TO.y, entry.TO.x},
                   {skill.y, skill.x},
                   type.value_or(rules::SkillType{}),
                   skill.value};
    if (!type) {
        cast.unknown = skill.typ;
    }
    for (const protocol::SkillVictim& victim : skill.SKILL_MOVE_HITS) {
        SkillCast::Hit& hit = cast.hits.emplace_back(checked(victim.player_id), Square{victim.y, victim.x});
        if (type && rules::facts_of(*type).damages()) {
            const bool strikes_by_card = look_of(*type).strikes_by_card;
            const int value = strikes_by_card ? board().skill_value(entry.ID, skill.typ) : skill.value;
            hit.steps =
                rules::hit_steps(board().fighter(entry.ID), board().fighter(hit.piece), {type, value});
        }
    }
    cast.kills = kills_of(skill);
    return cast;
}

void Tavrinel_BattleStepController::apply_skill(const SkillCast& cast, bool lives) const {
    using enum rules::SkillEffect;
    const rules::SkillEffect effect = rules::facts_of(cast.type).effect;
    // Without its action panels the flat scene strikes a blow of the player's that makes one exchange (a
    // Punch) only where it lands: a bounce only pauses, and the life of the piece that it reaches waits for
    // the reply.
    const bool bounces_unstruck = views_.size() == 1 && look_of(cast.type).one_exchange &&
                                  rules::side_of(cast.caster) == Side::Player && animation_mode() != 1;
    for (size_t i = 0; i < cast.hits.size(); ++i) {
        const SkillCast::Hit& hit = cast.hits[i];
        const bool struck = lives && !(bounces_unstruck && hit.square != cast.target) &&
                            !(i < struck_.size() && struck_[i]);
        for (const rules::HitStep& step : struck ? hit.steps : rules::HitSteps()) {
            board().apply(step, cast.caster, hit.piece);
        }
        // Only what the next entry's arithmetic needs; the rest comes with the reply.
        protocol::Player& piece = board().edit(hit.piece);
        if (effect == heal) {
            piece.CARD_HEALTH += lives ? cast.value : 0;
        } else if (effect == raise_attack || effect == lower_attack) {
            piece.CARD_ATTACK =
                std::max(piece.CARD_ATTACK + (effect == raise_attack ? cast.value : -cast.value), 0);
        } else if (effect == shield || effect == protection) {
            board().add_effect(hit.piece, rules::EffectType::Shield, cast.value);
        }
    }
}

void Tavrinel_BattleStepController::strike(const SkillCast& cast, size_t hit) {
    if (hit >= struck_.size() || struck_[hit] || !cast.known()) {
        return;
    }
    struck_[hit] = true;
    for (const rules::HitStep& step : cast.hits[hit].steps) {
        board().apply(step, cast.caster, cast.hits[hit].piece);
    }
}

Routine Tavrinel_BattleStepController::play_skill(SkillCast cast) {
    const int runs = view_->skill_runs(cast);
    struck_.assign(cast.hits.size(), false);
    for (cast.aimed = 0; cast.aimed < runs; ++cast.aimed) {
        co_await view_->launch_skill(cast);
        // In the 3D scene only the flat board's overlays change the lives; the 3D board and the quick marks
        // leave them to the reply, after the turn.
        if (cast.aimed == 0 && cast.known()) {
            apply_skill(cast, views_.size() == 1 || animation_mode() == 1);
        }
        co_await view_->show_skill_values(cast);
    }
    struck_.clear();
}

} // namespace client
