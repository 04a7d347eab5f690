#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The named values at a place in a scene: template parameters, loop variables and, outermost, constants.
struct Variables {
    std::map<std::string, std::string, std::less<>> values;
    const Variables* outer = nullptr;

    /// An error for an unknown name.
    const std::string& operator[](std::string_view name) const;

    /// Replaces each "{name}" with its value and each "{(i - 1) * 174}" with its result. The operators are
    /// + - * / % and // for a quotient rounded down. "{{" is a plain brace.
    std::string fill(std::string_view text) const;
};

} // namespace engine
