#pragma once

#include "tables/xml.h"

namespace tables {

/// What one way of ending an online match is worth.
struct MatchPrize {
    int points = 0; ///< League points; negative for a loss.
    int gold = 0;
    int exp = 0;
};

/// A place on the ladder. Both count from 1; a player without a match stands at 0 and 0.
struct LeaguePlace {
    int league = 0;
    int stage = 0;

    bool operator==(const LeaguePlace&) const = default;
};

/// The online league: who may play, what a match earns, and the ladder that the points climb.
struct League {
    int min_level = 1;
    MatchPrize win, loss;
    int stages = 1; ///< In each league.
    int points_per_stage = 1;
    /// Lowest first.
    std::vector<LocalizedText> names;

    LeaguePlace place_of(int points) const;
};

League read_league(const Element& root);

} // namespace tables
