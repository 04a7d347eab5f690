#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace journey {

/// What is wrong with the path of a request to the server, measured against its operation's template: a
/// segment added or left out, a fixed segment changed, a character that a segment cannot carry. Nothing for a
/// path that fits, and for addresses that are no operation of the server, such as the base address or a page.
std::optional<std::string> path_fault(std::string_view url);

} // namespace journey
