#pragma once

#include <algorithm>
#include <cmath>

// The numbers of the arena, the events and the videos that both the screens and the server go by.

namespace rules {

inline constexpr int arena_player_level = 2;
/// The top arena rank, where trophies take the place of points.
inline constexpr int dome_rank = 17;
/// The arena's video bonus multiplies gold and experience by this.
inline constexpr int arena_bonus_factor = 2;

/// Raises a stage's opponent and its rewards alike.
inline double stage_multiplier(int stage) {
    return std::pow(1.05, std::max(stage - 1, 0));
}

constexpr int idle_energy(int map) {
    return 5 * map;
}

inline constexpr int relay_energy = 20;
/// The stage that follows the relay's last battle.
inline constexpr int relay_finish = 52;

inline constexpr int ad_tiers = 5;
/// By how many percent an ad level raises the gold and experience of every battle.
constexpr int ad_bonus_percent(int level) {
    return 10 * level;
}

} // namespace rules
