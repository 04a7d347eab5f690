/*
 * Parses numbers, cuts and changes strings, and converts between UTF-8 and code points.
 * `decode_utf8` and `utf16_length` share `take_code_point`, which eats at least one byte per call,
 * so their loops end on malformed input too. The ASCII helpers work on bytes and leave those of
 * multi-byte characters alone.
 */
#include "support/text.h"

#include <fmt/core.h>

#include <bit>
#include <cctype>
#include <charconv>

namespace support {

namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr char32_t replacement_character = 0xFFFD;

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Text left over, as in "12a" or "12 ", gives nothing, as do an empty text and a number out of
    // range.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

char32_t take_code_point(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0 for ASCII, 1 for a stray
    // continuation byte, 2 to 4 for a real lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacement_character;
    }
    // For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2; the next bytes make it 0x82
    // and then 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The offending byte stays in `text` and is read afresh: E2 41 gives U+FFFD and then
            // "A".
            return replacement_character;
        }
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest point that needs each length, which turns down overlong forms: C0 80 would
    // decode to 0, below 0x80.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < smallest[length] || point > 0x10FFFF || surrogate ? replacement_character : point;
}

} // namespace

std::optional<int> parse_int(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parse_float(std::string_view text) {
    return parse<float>(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a__b" cut at "_" yields "a" and "", and the rest "b" is added after the loop. An empty text
    // therefore gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(blanks); start != text.npos;) {
        // At the last word `end` is `npos`: `substr` stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        const size_t end = text.find_first_of(blanks, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return pieces;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    const size_t start = text.find_first_not_of(blanks);
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // Stepping over the inserted text lets "a" become "aa" without matching itself again. An empty
    // `from` would match everywhere, so it changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string to_lower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

std::string FirstLetterToUpper(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] -= 'a' - 'A';
    }
    return text;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        points += take_code_point(text);
    }
    return points;
}

std::string encode_utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        // Counts the continuation bytes: U+20AC passes two of the three limits, so it becomes E2
        // followed by 82 and AC.
        const int following = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        constexpr int lead_mark[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(lead_mark[following] | point >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
        }
    }
    return bytes;
}

int utf16_length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        // Points above U+FFFF take a surrogate pair in UTF-16.
        units += take_code_point(text) > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::string percent_encode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // `isalnum` depends on the locale, so it is asked about ASCII only: "é" becomes "%C3%A9"
        // and "/" becomes "%2F".
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace support
