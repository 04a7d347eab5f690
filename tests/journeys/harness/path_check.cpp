/*
 * Splits the path of a URL at its slashes, takes the first segment as the name of an operation and
 * compares the segments one by one with that operation's pattern. The first mismatch ends the
 * check and comes back as a message. The count is compared before the contents.
 */
#include "journeys/harness/path_check.h"

#include <algorithm>
#include <cctype>

#include "protocol/api_links.h"
#include "support/text.h"

namespace journey {

namespace {

/// A turn ends with the kind of piece a pawn becomes, or "null".
bool takes_a_promotion(std::string_view operation) {
    return operation == "battleTurn" || operation == "battleTurnOnline";
}

// Accepts ASCII letters and digits, the listed punctuation and complete percent escapes: "a%20b"
// passes, while "a b" and "50%" do not. An empty segment passes.
bool carried(std::string_view segment) {
    for (std::size_t at = 0; at < segment.size(); ++at) {
        const unsigned char byte = segment[at];
        if (byte == '%') {
            if (at + 2 >= segment.size() || !std::isxdigit(static_cast<unsigned char>(segment[at + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(segment[at + 2]))) {
                return false;
            }
            at += 2;
        } else if (!(byte < 0x80 && std::isalnum(byte)) &&
                   std::string_view("-._~!$&'()*+,;=:@").find(byte) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> path_fault(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = url.find('/', scheme == url.npos ? 0 : scheme + 3);
    if (start == url.npos) {
        return std::nullopt;
    }
    const std::string_view path = url.substr(start);
    const std::vector<std::string> sent = support::split(path.substr(1), '/');
    const auto operation =
        std::ranges::find(protocol::ApiLinks::every, sent.front(), &protocol::Endpoint::name);
    if (operation == protocol::ApiLinks::every.end()) {
        return std::nullopt;
    }
    const std::vector<std::string> pattern = support::split(operation->pattern.substr(1), '/');
    // With a pattern of four segments, a turn may send four or five, another operation just four.
    const std::size_t allowed = pattern.size() + (takes_a_promotion(sent.front()) ? 1 : 0);
    if (sent.size() != pattern.size() && sent.size() != allowed) {
        return std::string(path) + " has " + std::to_string(sent.size()) + " segments where " +
               std::string(operation->pattern) + " has " + std::to_string(pattern.size());
    }
    for (std::size_t at = 0; at < sent.size(); ++at) {
        // The extra segment of a turn has no counterpart in the pattern. Counting it as a
        // placeholder also keeps the index below from running past the pattern's end.
        const bool placeholder = at >= pattern.size() || pattern[at].starts_with('{');
        if (!placeholder && sent[at] != pattern[at]) {
            return std::string(path) + " changes the segment \"" + pattern[at] + "\" of " +
                   std::string(operation->pattern);
        }
        if (!carried(sent[at])) {
            return std::string(path) + " carries unescaped in segment " + std::to_string(at + 1) + ": " +
                   sent[at];
        }
    }
    return std::nullopt;
}

} // namespace journey
