/*
 * Checks the arithmetic of a hit and the order in which one turn resolves. The first tests hand
 * made-up numbers straight to hit_steps, effects_on and F_deletePassiveStats. The later ones play
 * whole turns through Position, so that attack, passives, check strikes, round strikes and status
 * changes act on one another. Pieces there start with attack 10 and health 30, and the expected
 * numbers build on these unless a test sets its own.
 */
#include "rules/auras.h"
#include "rules/combat.h"
#include "rules/position.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Step = HitStep::Type;

TEST(HitSteps, TellAPlainAttackInOrder) {
    const Fighter attacker{40,
                           95,
                           100,
                           {{EffectType::Intimidate, 10}, {EffectType::Cheer, 5}},
                           {{PassiveType::Leech, 12}, {PassiveType::Rage, 3}}};
    const Fighter defender{1,
                           50,
                           50,
                           {{EffectType::Bodyguard, 15}, {EffectType::Shield, 20}},
                           {{PassiveType::Recoil, 4}, {PassiveType::Leech, 9}}};
    // The sum runs 40 - 10 + 5 - 20 = 15. The defender's Bodyguard and Leech add no step to a
    // plain attack, and the attacker's Leech of 12 gives just 5, because health goes from 95 to
    // its maximum of 100 and no further.
    const HitSteps expected{{Step::Base, 40, 40},    {Step::Intimidate, 10, -10}, {Step::Cheer, 5, 5},
                            {Step::Shield, 20, -20}, {Step::Damage, 15, -15},     {Step::Leech, 12, 5},
                            {Step::Rage, 3, 3},      {Step::Recoil, 4, -4}};
    EXPECT_EQ(hit_steps(attacker, defender, {.passives = true}), expected);
    // Without passives the list ends at Damage, so Leech, Rage and Recoil are gone.
    EXPECT_EQ(hit_steps(attacker, defender, {}).size(), 5U);
}

TEST(HitSteps, ASkillMeetsOnlyTheDefencesOfItsType) {
    const Fighter attacker{.effects = {{EffectType::Cheer, 5}}, .passives = {{PassiveType::Rage, 3}}};
    const Fighter defender{.effects = {{EffectType::Shield, 10}, {EffectType::Bodyguard, 5}}};
    const std::tuple<SkillType, int, int> cases[] = {
        {SkillType::Bomb, 30, 15}, {SkillType::Punch, 12, 0}, {SkillType::Fireblast, 30, 25}};
    // Bomb meets both defences, 30 - 10 - 5 = 15; Punch stops at 0 instead of going to -3;
    // Fireblast passes the Shield and meets just the Bodyguard, 30 - 5 = 25. The attacker's Cheer
    // adds nothing to a skill, and Damage being the last step shows that Rage does not follow one.
    for (const auto& [skill, value, damage] : cases) {
        const HitSteps steps = hit_steps(attacker, defender, {skill, value, true});
        EXPECT_EQ(steps[steps.size() - 1], (HitStep{Step::Damage, damage, -damage})) << name_of(skill);
    }
}

TEST(Auras, ReachTheirSquaresAndAddUp) {
    Position p("4k3/8/8/2pN4/3BR3/8/8/4K3");
    p["d4"].passives = {{PassiveType::Bodyguard, 1}, {PassiveType::Cheer, 2}};
    p["e4"].passives = {{PassiveType::Bodyguard, 10}, {PassiveType::Cheer, 20}};
    p["c5"].passives = {{PassiveType::Intimidate, 7}};
    p["d5"].shield = {0, 3, 4, 0};
    using enum EffectType;
    const auto effects = [&](const char* name) { return effects_on(p.battle, p.id(name)); };
    // Bodyguard covers its bearer and the straight neighbours: d4 has 1 + 10, while d5 has 1
    // because e4 lies diagonally from it. Cheer also reaches diagonally but leaves out its bearer,
    // so d5 has 2 + 20 and d4 has 20. Intimidate falls on enemies beside c5, which e4 is not.
    EXPECT_EQ(effects("d4"), (Effects{{Bodyguard, 11}, {Cheer, 20}, {Intimidate, 7}}));
    EXPECT_EQ(effects("e4"), (Effects{{Bodyguard, 11}, {Cheer, 2}}));
    EXPECT_EQ(effects("d5"), (Effects{{Shield, 7}, {Bodyguard, 1}, {Cheer, 22}, {Intimidate, 7}}));
    EXPECT_THAT(effects("c5"), IsEmpty());

    Effects mixed{{Shield, 1}, {Cheer, 2}, {Poison, 3}};
    F_deletePassiveStats(mixed);
    EXPECT_EQ(mixed, (Effects{{Shield, 1}, {Poison, 3}}));
}

TEST(Attacks, AHitLeavesTheAttackerAndACaptureTakesTheSquare) {
    Position p("4k3/8/8/np6/8/8/P7/1R2K3");
    p["a2"].passives = {{PassiveType::Cheer, 5}};
    p["a5"].passives = {{PassiveType::Intimidate, 9}}; // Next to the target, not to the attacker.
    const PieceId pawn = p.id("b5");

    const Entry hit = p.play("b1 b5");
    EXPECT_EQ(hit, (Entry{.id = p.id("b1"), .from = square("b1"), .to = square("b5"), .hit_id = pawn}));
    // Cheer from a2 makes the blow 10 + 5 = 15. That leaves the pawn exactly 15, so an equal
    // second blow captures it.
    EXPECT_EQ(p["b5"].health, 15);

    p.play("e8 e7");
    EXPECT_TRUE(would_capture(p.battle, {hit.id, square("b5"), pawn}));
    EXPECT_EQ(p.play("b1 b5").kill_id, pawn);
    EXPECT_EQ(p.id("b5"), hit.id);
    EXPECT_THAT(p.battle.graveyard, ElementsAre(pawn));
}

TEST(Attacks, PassivesFollowUnlessTheAttackGivesCheck) {
    // On b8 the pawn becomes a queen, which attacks a king on e8 but not one on e6. With check,
    // the passives stay silent and the king takes a strike of 10. Without it, Rage makes the
    // attack 13, and Leech fills health from 20 to 30 before Recoil takes 6; the other order would
    // give 29 instead of 24.
    const std::tuple<const char*, int, int, int> cases[] = {{"1n2k3/P7/8/8/8/8/8/4K3", 10, 20, 20},
                                                            {"1n6/P7/4k3/8/8/8/8/4K3", 13, 24, 30}};
    for (const auto& [fen, attack, health, king_health] : cases) {
        Position p(fen);
        p["b8"].passives = {{PassiveType::Recoil, 6}};
        p["b8"].health = 1;
        p["a7"].passives = {{PassiveType::Leech, 15}, {PassiveType::Rage, 3}};
        p["a7"].health = 20;
        p.play("a7 b8");
        EXPECT_EQ(p["b8"].attack, attack) << fen;
        EXPECT_EQ(p["b8"].health, health) << fen;
        EXPECT_EQ(p.battle.pieces[113].health, king_health) << fen;
    }
}

TEST(Attacks, ARecoilDeathUncoversNoCheckStrikeButExposesTheOwnKing) {
    Position p("1b2k3/8/8/4B3/8/8/7K/4R3");
    p["b8"].passives = {{PassiveType::Recoil, 30}};
    const PieceId bishop = p.id("e5");

    // The bishop on b8 survives the blow, and its Recoil of 30 kills the attacker on e5. That
    // opens the e-file for the rook, yet a check opened this way brings no check strike. It also
    // opens the diagonal from b8 to h2, so the mover's own king is struck at the end of the turn.
    const Entry entry = p.play("e5 b8");
    EXPECT_THAT(p.battle.graveyard, ElementsAre(bishop));
    EXPECT_TRUE(in_check(p.battle, Side::Enemy));
    EXPECT_THAT(entry.check_strikes, IsEmpty());
    EXPECT_THAT(entry.round_strikes, ElementsAre(p.id("b8")));
}

TEST(Strikes, EachCheckerStrikesAndAMereHitDoesNotEndTheCheck) {
    Position p("4k3/8/8/8/4B3/8/8/4RK2");
    p["e8"].shield = {0, 0, 4, 0};
    const Entry double_check = p.play("e4 c6");
    EXPECT_THAT(double_check.check_strikes, ElementsAre(p.id("e1"), p.id("c6")));
    // The shield counts against each strike separately: 30 - (10 - 4) - (10 - 4) = 18.
    EXPECT_EQ(p["e8"].health, 18);

    Position q("4k3/8/8/8/r7/8/8/K2Q4");
    // Hitting the checking rook is allowed although it survives and still gives check; the price
    // is the round strike that takes the king to 20.
    const Entry entry = q.play("d1 a4");
    EXPECT_THAT(entry.round_strikes, ElementsAre(q.id("a4")));
    EXPECT_EQ(q["a1"].health, 20);
    // The king was left in check, so it may be attacked, and is then struck as well.
    EXPECT_EQ(q.play("a4 a1").hit_id, 5);
    EXPECT_EQ(q.battle.result, (Result{Side::Enemy, Ending::KingFell}));
}

TEST(Jab, WoundsStraightNeighboursButNeverKills) {
    Position p("4k3/8/8/2pp4/2p1P3/8/8/3RK3");
    p["d1"].passives = {{PassiveType::Jab, 8}};
    p["c4"].health = 3;
    using enum StatsChange::Cause;
    // The diagonal neighbour c5 and the friendly e4 are left alone. The pawn on c4 loses 2 of its
    // 3 health, since Jab stops at 1.
    EXPECT_THAT(p.play("d1 d4").stats_changes,
                ElementsAre(StatsChange{Jab, p.id("d5"), 8}, StatsChange{Jab, p.id("c4"), 2}));
    p.play("e8 e7");
    // An attack brings no Jab, although the pawn on d5 survives it beside the rook.
    EXPECT_THAT(p.play("d4 d5").stats_changes, IsEmpty());
}

TEST(TheEnd, ResolutionStopsWhenAKingFalls) {
    Position p("4k3/8/8/8/8/8/8/R3K3");
    p["e8"].health = 10;
    p["e1"].poison = {0, 0, 99, 0};
    // The check strike fells the enemy king first, so the deadly poison on the mover's own king
    // never gets to tick.
    EXPECT_THAT(p.play("a1 a8").stats_changes, IsEmpty());
    EXPECT_EQ(p.battle.result, (Result{Side::Player, Ending::KingFell}));
}

TEST(TheEnd, MateAndStalemateBothLose) {
    // On g7 the queen gives check; on f7 she does not, but takes every square from the king.
    for (const char* turn : {"g6 g7", "g6 f7"}) {
        Position p("7k/8/5KQ1/8/8/8/8/8");
        p.play(turn);
        EXPECT_EQ(p.battle.result, (Result{Side::Player, Ending::NoLegalMove})) << turn;
    }
}

TEST(TheEnd, TheRoundLimitGoesByShareOfHealthAndATieAgainstTheFirstMover) {
    // The first mover holds 30 of 30. Against 299 of 300 that is the larger share, though far less
    // health; at 300 of 300 the shares tie and the second mover wins.
    for (const auto& [enemy_health, winner] : {std::pair{299, Side::Player}, {300, Side::Enemy}}) {
        Position p("4k3/8/8/8/8/8/8/4K3");
        // Two turns short of the limit, so the first leaves the battle open and the second ends
        // it.
        p.battle.turns_played = 2 * round_limit - 2;
        p["e8"].max_health = 300;
        p["e8"].health = enemy_health;
        p.play("e1 e2");
        EXPECT_FALSE(p.battle.result);
        p.play("e8 e7");
        EXPECT_EQ(p.battle.result, (Result{winner, Ending::RoundLimit}));
    }
}

} // namespace
} // namespace rules
