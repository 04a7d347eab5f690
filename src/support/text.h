#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The whole text as a decimal 32-bit number, or nothing.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);

/// Keeps empty pieces: "a__b" has three.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);
std::string_view trim(std::string_view text);
std::string replace_all(std::string text, std::string_view from, std::string_view to);

/// These two change ASCII letters only; they are meant for keys and asset names.
std::string to_lower(std::string text);
std::string FirstLetterToUpper(std::string text);

/// Malformed bytes become U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
/// The unit in which the lengths of names are counted.
int utf16_length(std::string_view text);

/// Makes any value safe to fill exactly one segment of a URL path.
std::string percent_encode(std::string_view text);

} // namespace support
