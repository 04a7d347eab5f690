#pragma once

#include <string>
#include <vector>

namespace journey {

/// A line for each text on screen that does not fit its box. A text from the tables is tried in every
/// language.
std::vector<std::string> overflowing_texts();

} // namespace journey
