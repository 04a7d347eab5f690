#pragma once

#include <string>
#include <vector>

namespace journey {

/// A line for each text on screen that does not fit its box, is cut off or overlaps another. Whether it
/// fits is tried in every language for a text from the tables.
std::vector<std::string> overflowing_texts();

} // namespace journey
