/*
 * Plays a hit as a timed sequence on the attacker's and the defender's panel, and passes its
 * changes to the model through callbacks. With the panels on, a duel runs in a fixed order:
 * damage, passives, then the energy if it is the first hit, and each strike follows the count that
 * showed it. Every pause reads panel_mode again, so a duel whose panels go off midway still runs
 * to its end and strikes.
 */
#include "client/battle2d/action_kill_hit.h"

#include "client/battle/presentation/flat_board.h"

namespace client {

namespace {

using Stat = ActionPanel::Stat;
using Step = rules::HitStep::Type;

constexpr Color red = Color::rgb(0xE8384F), green = Color::rgb(0x22B24C);
constexpr float beat = 0.7f;
/// When an attack animation's blow lands.
constexpr float blow_seconds = 0.36f;
constexpr float panel_offset = 350;

/// How a step's popup reads, and beside which value.
struct StepLook {
    Step type;
    char sign;
    Color color;
    Stat stat = Stat::HEALTH;
};

constexpr StepLook step_looks[] = {
    {Step::Base, '-', red},         {Step::Cheer, '+', red},
    {Step::Intimidate, '-', green}, {Step::Shield, '+', green},
    {Step::Bodyguard, '+', green},  {Step::Damage, '=', red},
    {Step::Leech, '+', green},      {Step::Rage, '+', green, Stat::ATT},
    {Step::Recoil, '-', red},
};

const StepLook& look_of(Step type) {
    // The result of the search is used unchecked, so every type handed to pop or look_of needs its
    // row in step_looks.
    return *std::ranges::find(step_looks, type, &StepLook::type);
}

/// `icon` replaces the step's own, unless it is empty.
void pop(const ActionPanel& panel, const rules::HitStep& step, const std::string& icon = {}) {
    const StepLook& look = look_of(step.type);
    panel.createStatsChangePopup(look.stat, fmt::format("{}{}", look.sign, step.value),
                                 icon.empty() ? std::string(rules::name_of(step.type)) : icon, look.color);
}

/// The speed button may switch the panels off in mid-duel; what is left of it then takes no time.
Wait pause(float seconds) {
    return panel_mode() ? wait_seconds(seconds) : wait_until([] { return true; });
}

} // namespace

ActionPanel& Battle_ActionKillHit::panel_of(PieceId id) const {
    return rules::side_of(id) == Side::Player ? *PlayerAction_Panel : *EnemyAction_Panel;
}

void Battle_ActionKillHit::point_out(PieceId id) const {
    const Square square = board().square_of(id);
    if (square.on_board()) {
        sibling<FlatBoard>().mark_as_attacked(square);
    }
    // Moved only while both panels are hidden, so that a panel staying up for a further hit does
    // not jump. A piece on y 5 puts them at -350, one on y 4 at 350.
    if (!PlayerAction_Panel->show && !EnemyAction_Panel->show) {
        PlayerAction_Panel->object().parent().move_to({0, square.y > 4 ? -panel_offset : panel_offset});
    }
}

void Battle_ActionKillHit::close() const {
    PlayerAction_Panel->show = EnemyAction_Panel->show = false;
}

Routine Battle_ActionKillHit::set_PlayerActionPanels(Duel duel) {
    if (!panel_mode()) {
        close();
        // Every place is struck here, Base and Shield included, whereas with the panels on only
        // Damage and the passives are; the callback has to cope with both.
        for (size_t i = 0; duel.strike && i < duel.steps.size(); ++i) {
            duel.strike(i);
        }
        co_return;
    }
    ActionPanel &attacker = panel_of(duel.AttackPlayer), &defender = panel_of(duel.DeffenderPlayer);
    point_out(duel.DeffenderPlayer);
    // A panel still up from the previous hit of the same action is not filled again and goes on
    // from where it stands.
    if (!attacker.show) {
        attacker.fill(board().piece(duel.AttackPlayer), duel.usedSkill);
    }
    defender.fill(board().piece(duel.DeffenderPlayer), "");

    co_await pause(0.5f);
    attacker.show = defender.show = true;
    // These 0.64 seconds and the 0.36 at the start of tell_damage bring the blow one second after
    // the panels appear.
    co_await pause(1 - blow_seconds);
    co_await tell_damage(duel);
    strike(duel, Step::Damage);
    co_await tell_passives(duel);
    if (duel.first) {
        co_await tell_energy(duel);
    }
    defender.show = false;
    attacker.show = !duel.last;
    co_await pause(beat);
    sibling<FlatBoard>().clear_marks();
}

// Takes the duel by value, as the other telling routines do: the coroutine then keeps its own copy
// across the pauses, which a reference would not ensure.
Routine Battle_ActionKillHit::tell_damage(Duel duel) {
    const ActionPanel &attacker = panel_of(duel.AttackPlayer), &defender = panel_of(duel.DeffenderPlayer);
    const bool plain = duel.usedSkill.empty(), own = rules::side_of(duel.AttackPlayer) == Side::Player;
    if (plain) {
        attacker.play(bundles().LoadRuntimeAnimatorController_Att(attacker.piece().card_id));
    }
    co_await pause(blow_seconds);
    defender.show_effect("hit");
    if (plain) {
        play_battle_sound("attack_allert", voice_volume());
    }
    // Reads the first step unchecked, so a duel told on the panels needs at least one.
    pop(defender, duel.steps[0], duel.usedSkill);

    // The sum is spelled out after an own skill that something has weakened.
    int popups = own ? 1 : 0;
    for (const rules::HitStep& step : duel.steps) {
        // Relies on the order of the enum: the steps that alter the hit lie between Base and
        // Damage, and the passives come after Damage.
        if (step.type > Step::Base && step.type < Step::Damage) {
            co_await pause(beat);
            pop(defender, step);
            popups += !plain && (step.type == Step::Shield || step.type == Step::Bodyguard);
        }
    }
    attacker.play(bundles().LoadRuntimeAnimatorController(attacker.piece().card_id));

    const int damage = rules::damage_of(duel.steps);
    const int card = defender.piece().card_id;
    const bool kill = defender.piece().CARD_HEALTH - damage < 1;
    if (panel_mode()) {
        play_sound(bundles().LoadPlayerSoundFromBundle(card, kill ? "die" : "hit"));
    }
    if (kill) {
        defender.play(bundles().LoadRuntimeAnimatorController_Die(card));
    }
    // An own skill starts at 1, and one Shield makes it 2, which shows the sum. Cheer and
    // Intimidate add nothing, and a plain attack stays at 1, so those show none.
    if (own && popups != 1) {
        const auto sum = std::ranges::find(duel.steps, Step::Damage, &rules::HitStep::type);
        co_await pause(beat);
        if (sum != duel.steps.end()) {
            pop(defender, *sum, duel.usedSkill);
        }
    }
    co_await pause(0.5f);
    co_await panel_of(duel.DeffenderPlayer).count(Stat::HEALTH, -damage, 1);
}

void Battle_ActionKillHit::strike(const Duel& duel, rules::HitStep::Type type, size_t from) {
    // The search begins at from, but the place is measured from the start of all steps: with from
    // at 3, a match one step further on strikes 4.
    const auto step = std::ranges::find(duel.steps | std::views::drop(from), type, &rules::HitStep::type);
    if (duel.strike && step != duel.steps.end()) {
        duel.strike(step - duel.steps.begin());
    }
}

Routine Battle_ActionKillHit::tell_passives(Duel duel) {
    ActionPanel& attacker = panel_of(duel.AttackPlayer);
    for (size_t i = 0; i < duel.steps.size(); ++i) {
        const rules::HitStep& step = duel.steps[i];
        if (step.type > Step::Damage) {
            // A Leech shows at once; Rage and Recoil a moment later.
            if (step.type != Step::Leech) {
                co_await pause(beat);
            }
            pop(attacker, step);
            co_await attacker.count(look_of(step.type).stat, step.change, beat);
            // Passing i lets two passives of one type strike their own places, rather than the
            // first one twice.
            strike(duel, step.type, i);
            if (attacker.piece().CARD_HEALTH == 0) {
                attacker.play(bundles().LoadRuntimeAnimatorController_Die(attacker.piece().card_id));
            }
            co_await pause(beat);
        }
    }
}

Routine Battle_ActionKillHit::tell_energy(Duel duel) {
    ActionPanel& attacker = panel_of(duel.AttackPlayer);
    const auto& skills = attacker.piece().CARD_Skills;
    const auto skill = std::ranges::find(skills, duel.usedSkill, &protocol::CARDSkills::SKILL_TYP);
    if (skill != skills.end()) {
        const int cost = skill->SKILL_ENERGY;
        attacker.createStatsChangePopup(Stat::ENERGY, fmt::format("-{}", cost), duel.usedSkill, red);
        co_await attacker.count(Stat::ENERGY, -cost, beat);
        co_await pause(1);
    }
}

Routine Battle_ActionKillHit::set_only_one_Panel(PieceId DeffenderPlayer, std::string usedSkill, int theValue,
                                                 std::function<void()> counted) {
    // With the panels off, counted is not called. This is asked only here: panels switched off
    // later shorten the pauses, and counted still runs.
    if (!panel_mode()) {
        co_return;
    }
    ActionPanel& panel = panel_of(DeffenderPlayer);
    point_out(DeffenderPlayer);
    panel.fill(board().piece(DeffenderPlayer), usedSkill);
    panel.show = true;
    co_await pause(1);
    // Only poison is told with a sound and a number; any other kind only shows its effect.
    const bool poison = usedSkill == "Poison";
    panel.show_effect(poison ? "Poison" : "hit");
    if (poison) {
        play_battle_sound("poison_hit", voice_volume());
        panel.createStatsChangePopup(Stat::HEALTH, fmt::format("-{}", theValue), usedSkill, red);
        co_await pause(beat);
    }
    const int card = panel.piece().card_id;
    // theValue is the loss as a positive number: health 5 and a loss of 5 leave 0, which counts as
    // death.
    if (panel.piece().CARD_HEALTH - theValue < 1) {
        play_sound(bundles().LoadPlayerSoundFromBundle(card, "voice"));
        panel.play(bundles().LoadRuntimeAnimatorController_Die(card));
    }
    co_await pause(0.8f);
    co_await panel.count(Stat::HEALTH, -theValue, 1);
    // Called without a check, so the caller must have given a callable; it runs after the panel's
    // count and before the panel goes.
    counted();
    panel.show = false;
    co_await pause(beat);
    sibling<FlatBoard>().clear_marks();
}

ENGINE_COMPONENT(Battle_ActionKillHit, PlayerAction_Panel, EnemyAction_Panel);

} // namespace client
