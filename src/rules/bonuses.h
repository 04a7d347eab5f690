#pragma once

#include <array>

#include "rules/piece.h"

namespace rules {

/// By how many percent the story difficulties, "normal" to "extreme", raise the opponent's attack and health.
inline constexpr std::array<int, 4> story_bonus_percent{0, 15, 30, 50};

/// A value raised by some percent, to the nearest whole number.
constexpr int raised(int value, int percent) {
    return static_cast<int>((std::int64_t{value} * (100 + percent) + 50) / 100);
}

} // namespace rules
