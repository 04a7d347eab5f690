/*
 * Works through the text from left to right, moving finished parts to the result and cutting them
 * off the front. An inserted value is not searched again, so braces in it stay as they are.
 */
#include "packer/placeholders.h"

namespace packer {

std::string fill_placeholders(std::string_view text, const Placeholders& values, const Origin& origin) {
    constexpr std::string_view name_characters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    std::string filled;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find_first_not_of(name_characters, open + 1);
        // Not a placeholder: the text up to and including the brace is copied, and the search goes
        // on right behind it. So in "{{x}" the second brace still opens a key.
        if (close == text.npos || close == open + 1 || text[close] != '}') {
            filled += text.substr(0, open + 1);
            text.remove_prefix(open + 1);
            continue;
        }
        const std::string_view key = text.substr(open + 1, close - open - 1);
        const auto value = values.find(key);
        if (value == values.end()) {
            throw ContentError(origin, "no value for the placeholder {" + std::string(key) + "}");
        }
        filled += text.substr(0, open);
        filled += value->second;
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace packer
