/*
 * Cuts a request target into path segments and decodes each, giving nothing for a missing leading
 * "/" or a broken percent escape.
 */
#include "server/http/path.h"

#include "support/text.h"

#include <boost/url/pct_string_view.hpp>

namespace server {

std::optional<std::vector<std::string>> path_segments(std::string_view target) {
    std::string_view path = target.substr(0, target.find('?'));
    if (!path.starts_with('/')) {
        return std::nullopt;
    }
    if (path.size() > 1 && path.ends_with('/')) {
        path.remove_suffix(1);
    }
    std::vector<std::string> segments = support::split(path.substr(1), '/');
    // "/a%2Fb/c/?x=1" becomes "a/b" and "c"; decoding before the split would have made three
    // segments.
    for (std::string& segment : segments) {
        const auto encoded = boost::urls::make_pct_string_view(segment);
        if (!encoded) {
            return std::nullopt;
        }
        segment = encoded->decode();
    }
    return segments;
}

} // namespace server
