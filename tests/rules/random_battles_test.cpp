/*
 * Plays 150 random battles to their end and checks each turn against rules that must hold whatever
 * was played. Before each turn the battle is copied; afterwards the entry that play_turn returns
 * is compared with the copy and with the changed battle. One helper looks at the battle alone, one
 * at the deaths and one at the squares, energy and strikes that the entry reports.
 */
#include <random>
#include <set>

#include "rules/position.h"

namespace rules {
namespace {

void expect_consistent(const Battle& battle) {
    std::size_t on_grid = 0;
    for (int index = 0; index < 64; ++index) {
        // Columns and rows count from 1, so index 0 is a1 and index 63 is h8.
        on_grid += battle.grid.at({index / 8 + 1, index % 8 + 1}) != no_piece ? 1 : 0;
    }
    EXPECT_EQ(on_grid + battle.graveyard.size(), 2 * army_size);
    for (const Side side : {Side::Player, Side::Enemy}) {
        for (const PieceId id : ids_of(side)) {
            const Piece& piece = battle.pieces[id];
            // A dead piece must point to a square that reads as empty, even when its killer now
            // stands where it fell. A death therefore has to reset the piece's own square as well
            // as the grid.
            EXPECT_EQ(battle.grid.at(piece.square), piece.alive() ? id : no_piece);
            EXPECT_EQ(std::ranges::count(battle.graveyard, id), piece.alive() ? 0 : 1);
            EXPECT_GE(std::min({piece.health, piece.attack, piece.energy}), 0);
        }
        EXPECT_TRUE(battle.pieces[king_of(side)].alive() ||
                    battle.result == (Result{other(side), Ending::KingFell}));
    }
}

/// Each death is named once, except the two that the playback works out itself: by Recoil and by a strike.
void expect_deaths_named(const Battle& before, const Entry& entry, const Battle& after) {
    // A multiset, so that a death named twice is noticed: erase then returns 2, which the check
    // below refuses.
    std::multiset<PieceId> named;
    if (entry.kill_id != no_piece) {
        named.insert(entry.kill_id);
    }
    // The loop keeps the temporary SkillMove alive because hits is a direct member of it; reached
    // through a function call, it would be gone before the first pass in C++ before C++23.
    for (const SkillHit& hit : entry.skill.value_or(SkillMove{}).hits) {
        if (hit.kill) {
            named.insert(hit.id);
        }
    }
    for (const StatsChange& change : entry.stats_changes) {
        // A change that takes nothing must not be listed at all.
        EXPECT_GT(change.value, 0);
        if (change.kill) {
            named.insert(change.id);
        }
    }
    // Taken from the copy, because the turn has passed to the other side in the battle after it.
    const Side side = before.to_move();
    // New deaths are appended, so those of this turn start at the old size.
    for (std::size_t index = before.graveyard.size(); index < after.graveyard.size(); ++index) {
        const PieceId id = after.graveyard[index];
        const bool may_be_unnamed =
            (id == entry.id && (entry.kill_id != no_piece || entry.hit_id != no_piece)) ||
            (id == king_of(other(side)) && !entry.check_strikes.empty()) ||
            (id == king_of(side) && !entry.round_strikes.empty());
        const std::size_t times = named.erase(id);
        EXPECT_TRUE(times == 1 || (times == 0 && may_be_unnamed)) << id;
    }
    // Whatever is left was reported as killed but never reached the graveyard.
    EXPECT_THAT(named, testing::IsEmpty());
}

void expect_true_to_the_board(const Battle& before, const Entry& entry, const Battle& after) {
    EXPECT_EQ(before.grid.at(entry.from), entry.id);
    // At most one of the two ids is set and no_piece counts as 0, so the sum is the piece that
    // stood on the target square, or no_piece after a plain move.
    EXPECT_EQ(before.grid.at(entry.to), entry.kill_id + entry.hit_id);
    if (after.pieces[entry.id].alive()) {
        EXPECT_EQ(after.pieces[entry.id].square, entry.hit_id != no_piece ? entry.from : entry.to);
    }
    if (entry.skill) {
        // A skill follows a move to an empty square and never an attack.
        EXPECT_EQ(before.grid.at(entry.to), no_piece);
        EXPECT_EQ(after.pieces[entry.id].energy, before.pieces[entry.id].energy - entry.skill->energy);
        // The target is hit exactly once. A passive fired by castling may find nobody to hit, and
        // then its list is empty.
        EXPECT_EQ(std::ranges::count(entry.skill->hits, entry.skill->target, &SkillHit::square),
                  entry.rochade && entry.skill->hits.empty() ? 0 : 1);
    }
    // Once the battle is decided, resolution may have stopped before the round strikes, so they
    // are compared just while it goes on.
    if (!after.result) {
        EXPECT_EQ(entry.round_strikes, checkers_of(after, before.to_move()));
    }
}

TEST(RandomBattles, KeepTheInvariantsAndEnd) {
    std::set<SkillType> skills;
    std::set<Ending> endings;
    // A failed EXPECT in a helper does not end this test, so both loops ask HasFailure themselves.
    for (std::uint64_t seed = 0; seed < 150 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937_64 random(seed);
        Battle battle = testing::random_battle(seed);
        while (!battle.result && !HasFailure()) {
            // An open battle must offer a turn; the check also keeps the modulo below from
            // dividing by zero.
            const std::vector<Turn> turns = legal_turns(battle);
            ASSERT_FALSE(turns.empty());
            // Left to chance, hardly any king would castle.
            const auto castling = std::ranges::find_if(turns, [&](const Turn& turn) {
                return turn.piece == king_of(battle.to_move()) &&
                       std::abs(turn.to.x - battle.pieces[turn.piece].square.x) == 2;
            });
            // The engine's raw output is fixed by the standard, unlike that of the library's
            // distributions, so a seed draws the same numbers everywhere.
            const Turn turn = castling != turns.end() ? *castling : turns[random() % turns.size()];
            ASSERT_EQ(check_turn(battle, turn), std::nullopt);

            const Battle before = battle;
            const Entry entry = play_turn(battle, turn);
            expect_consistent(battle);
            expect_deaths_named(before, entry, battle);
            expect_true_to_the_board(before, entry, battle);
            // Stops a battle that the round limit failed to end.
            ASSERT_LE(battle.turns_played, 2 * round_limit);
            if (entry.skill) {
                skills.insert(entry.skill->type);
            }
        }
        endings.insert(battle.result.value_or(Result{}).ending);
    }
    EXPECT_EQ(skills.size(), skill_count) << "every skill plays";
    // A king's fall, no legal move and the round limit must each occur at least once.
    EXPECT_EQ(endings.size(), 3U);
}

} // namespace
} // namespace rules
