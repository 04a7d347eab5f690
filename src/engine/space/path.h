#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The points along one line written like an SVG path, with the commands M, L, H, V, Q, C and Z in
/// capitals. Curves get as many points as their bend needs. Anything else is an error.
std::vector<Vec2> read_path(std::string_view text);

} // namespace engine
