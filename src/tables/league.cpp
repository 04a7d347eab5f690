/*
 * Reads the online league's settings and turns a point total into a place on its ladder; place_of
 * relies on the checks made at the end of read_league.
 */
#include "tables/league.h"

#include <algorithm>

namespace tables {
namespace {

MatchPrize read_prize(const Element& prize) {
    return {.points = prize.number("points"), .gold = prize.number("gold"), .exp = prize.number("exp")};
}

} // namespace

LeaguePlace League::place_of(int points) const {
    // Steps count from 0 across all leagues and stop at the top one. With 2 names, 3 stages and
    // 100 points a stage, 250 points give step 2, league 1 stage 3; 900 points are capped at step
    // 5, league 2 stage 3.
    const int step = std::min(points / points_per_stage, static_cast<int>(names.size()) * stages - 1);
    return {step / stages + 1, step % stages + 1};
}

League read_league(const Element& root) {
    League league{.min_level = root.number("min_level"),
                  .win = read_prize(root.child("win")),
                  .loss = read_prize(root.child("loss")),
                  .stages = root.number("stages"),
                  .points_per_stage = root.number("points_per_stage")};
    for (const Element& name : root.children("name")) {
        league.names.push_back(name.localized());
    }
    // Without these minimums place_of could divide by zero or cap the step at -1.
    if (league.names.empty() || league.stages < 1 || league.points_per_stage < 1) {
        root.fail("the ladder needs a name, a stage and points for it");
    }
    return league;
}

} // namespace tables
