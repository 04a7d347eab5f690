#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace protocol {

enum class Method { Get, Post };

/// One operation of the server: a path whose segments in braces are placeholders.
struct Endpoint {
    std::string_view pattern;
    Method method = Method::Get;

    /// The first segment, which alone tells the operations apart: "battleTurn".
    constexpr std::string_view name() const { return pattern.substr(1, pattern.find('/', 1) - 1); }
};

/// The value for one placeholder, which is named without its braces.
struct Argument {
    Argument(std::string_view placeholder, std::string_view text) : name(placeholder), value(text) {}
    Argument(std::string_view placeholder, int number) : name(placeholder), value(std::to_string(number)) {}

    std::string name;
    std::string value;
};

/// The text as one path segment: what a segment cannot carry is percent-encoded from its UTF-8 bytes, so that
/// no value adds a segment, a query or a placeholder.
std::string path_segment(std::string_view text);

/// Puts each value, as one path segment, in place of its placeholder. Other placeholders stay, so that a link
/// can be logged before "{API_KEY}" is filled.
std::string fill(std::string_view link, const std::vector<Argument>& arguments);

/// `fill(ApiLinks::StartBattle, {{"MissionID", 101}, {"Type", "normal"}})`
inline std::string fill(const Endpoint& endpoint, const std::vector<Argument>& arguments = {}) {
    return fill(endpoint.pattern, arguments);
}

} // namespace protocol
