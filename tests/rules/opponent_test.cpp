/*
 * Checks the computer opponent, first on positions with one clearly best turn or one clearly bad
 * one, then over whole battles. The last argument of choose_turn and the seeds of the battles fix
 * its chance, so a failing run can be repeated exactly.
 */
#include "server/opponent/opponent.h"

#include "rules/position.h"

namespace opponent {
namespace {

using namespace rules;

TEST(Opponent, FindsTheBestTurnOfSmallPositions) {
    struct Case {
        const char* why;
        const char* fen;
        void (*prepare)(Position&);
        const char* best;
    };
    const Case cases[] = {
        {"mates on the back row", "r5k1/8/8/8/8/8/5PPP/6K1 b", [](Position&) {}, "a8 a1"},
        {"captures the queen rather than scratch the rook", "6k1/6pp/2r1q3/8/3N4/8/6PP/6K1",
         [](Position& p) {
             // One blow of 10 now captures the queen, while the rook on c6 would keep 20 of its 30
             // health.
             p["e6"].health = 10;
             p["g1"].health = 200;
         },
         "d4 e6"},
        {"shoots a weak king", "4k3/8/8/8/8/8/P7/K7",
         [](Position& p) {
             // The Bow's 30 equals the king's full health. It shoots diagonally, and a4 is on the
             // diagonal to e8 while a3 is not, so the double step is needed.
             p["a2"].skills = {{SkillType::Bow, Kind::Bishops, 30, 5}};
         },
         "a2 a4 Bow e8"},
    };
    for (const Case& c : cases) {
        Position p(c.fen);
        c.prepare(p);
        for (const Strength strength : {Strength::Normal, Strength::Extreme}) {
            EXPECT_EQ(choose_turn(p.battle, strength, 1), p.turn(c.best)) << c.why;
        }
    }
}

TEST(Opponent, DoesNotDieOfRecoilForAPawn) {
    Position p("6k1/5ppp/8/3p4/8/8/6PP/3Q2K1");
    // Capturing succeeds but costs the queen all her 30 health. The pawn on f7 shields the king
    // from d5, so no check calls off the Recoil.
    p["d5"].health = 1;
    p["d5"].passives = {{PassiveType::Recoil, 30}};
    EXPECT_NE(choose_turn(p.battle, Strength::Normal, 1), p.turn("d1 d5"));
}

TEST(Opponent, RepeatsABattleForItsSeedOnly) {
    const auto history = [](std::uint64_t seed) {
        std::vector<Entry> entries;
        // The starting battle stays the same for each history; just the seed of the play differs.
        testing::wins_against(Strength::Easy, Strength::Normal, testing::random_battle(1), seed,
                              [&](const Battle&, const Entry& entry, double) { entries.push_back(entry); });
        return entries;
    };
    EXPECT_TRUE(history(2) == history(2));
    EXPECT_FALSE(history(2) == history(4));
}

TEST(Opponent, AHigherRatingPlaysBetter) {
    for (const auto& [strong, weak] : {std::pair{3, 1}, {5, 2}}) {
        int wins = 0;
        // The seed picks both the battle and the play, so the number of wins is the same on each
        // run.
        for (std::uint64_t seed = 0; seed < 10; ++seed) {
            wins += testing::wins_against(strength_for(strong), strength_for(weak),
                                          testing::random_battle(seed), seed);
        }
        EXPECT_GE(wins, 8) << strong << " against " << weak;
    }
}

} // namespace
} // namespace opponent
