#pragma once

#include "journeys/harness/player.h"

namespace journey {

/// Rests for `seconds` without a touch, and tells how the bubbles of the hints in sight moved meanwhile:
/// empty when each stayed where it was put.
std::vector<std::string> hint_moves_at_rest(Player& player, float seconds = 2);

} // namespace journey
