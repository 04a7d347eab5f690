#include "protocol/endpoint.h"

#include <cctype>

#include <fmt/format.h>

#include "support/text.h"

namespace protocol {

namespace {

/// What a path segment carries as it stands: letters, digits, "-._~", the sub-delimiters and ":" and "@", so
/// that the Base64 of a name keeps its "+" and "=". A "/" would begin another segment, "?" a query, "#" a
/// fragment, "%" an escape and "{" a placeholder: these, blanks, control characters and every byte past ASCII
/// go as "%" and two hex digits.
bool carried_as_is(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte)) ||
           std::string_view("-._~!$&'()*+,;=:@").find(byte) != std::string_view::npos;
}

} // namespace

std::string path_segment(std::string_view text) {
    std::string segment;
    for (const unsigned char byte : text) {
        if (carried_as_is(byte)) {
            segment += static_cast<char>(byte);
        } else {
            segment += fmt::format("%{:02X}", byte);
        }
    }
    return segment;
}

std::string fill(std::string_view link, const std::vector<Argument>& arguments) {
    std::string filled(link);
    for (const auto& [name, value] : arguments) {
        filled = support::replace_all(std::move(filled), "{" + name + "}", path_segment(value));
    }
    return filled;
}

} // namespace protocol
