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

/// A line for each button face that does nothing when pressed although a button around it does: it takes the
/// taps that are meant for the one around it.
std::vector<std::string> idle_buttons_over_pressable();

} // namespace journey
