#pragma once

#include "journeys/harness/player.h"

namespace journey {

/// Rests for `seconds` without a touch, and tells how the bubbles of the hints in sight moved meanwhile:
/// empty when each stayed where it was put.
std::vector<std::string> hint_moves_at_rest(Player& player, float seconds = 2);

/// How far, in canvas units, the bubble of the hint in sight stands from the nearest of the objects named,
/// measured as large as it is once it has popped up.
float bubble_apart(Player& player, const std::vector<std::string>& names);

} // namespace journey
