#pragma once

#include <string>
#include <vector>

namespace journey {

/// A line for each control on screen whose middle a tap cannot reach because an object that cannot be
/// seen lies over it.
std::vector<std::string> hidden_covers();

/// A line for each picture inside a framed button, such as a price badge, that lies across the button's
/// edge, where it hides the edge and what is next to it.
std::vector<std::string> badges_across_edges();

} // namespace journey
