#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The decoded segments of a request's path. Splitting comes first, so an encoded "/" stays in its segment.
/// A query and a closing "/" are dropped. Nothing when the path is malformed.
std::optional<std::vector<std::string>> path_segments(std::string_view target);

} // namespace server
