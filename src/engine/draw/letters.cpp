/*
 * Turns a text with tags into letters that carry a face, glyph, size, colour and advance.
 * read_letters lets OpenTags take the tags out and adds one Letter, and one character to `shown`,
 * for each character that is left. shape_runs then goes through both by the same index, so they
 * must stay equally long.
 */
#include "engine/draw/letters.h"

#include <algorithm>
#include <charconv>

#include "engine/draw/typeface.h"
#include "support/text.h"

namespace engine {
namespace {

std::optional<Color> parse_tag_color(std::string_view text) {
    unsigned hex = 0;
    // The length is checked first, as value_of hands over an empty view for any other tag. Parsing
    // must reach the very end, so "#12345g" is refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr !=
            text.data() + text.size()) {
        return std::nullopt;
    }
    // With nine characters the last two digits are the opacity: #ff000080 gives the colour ff0000
    // and 128 / 255, about 0.5.
    return text.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8, (hex & 255) / 255.f);
}

/// The tags that are open at a point of the text.
struct OpenTags {
    // A count rather than a flag, so that nested bold ends only with the outermost closing tag.
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    /// False for anything that is not a tag of ours; that is shown as it stands.
    bool apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            // A closing tag with nothing open fails its condition, reaches the last branch and is
            // shown as text.
            --bold;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else if (const auto color = parse_tag_color(value_of(tag, "color="))) {
            colors.push_back(*color);
        } else if (const auto size = support::parse_float(value_of(tag, "size=")); size && *size > 0) {
            sizes.push_back(*size);
        } else {
            return false;
        }
        return true;
    }

    static std::string_view value_of(std::string_view tag, std::string_view prefix) {
        return tag.starts_with(prefix) ? tag.substr(prefix.size()) : std::string_view();
    }
};

/// The character that is drawn for this one: a blank for control codes, a mark for what no face has.
char32_t stand_in(const Fonts::Faces& faces, Face face, char32_t character) {
    // Line breaks and tabs are drawn as blanks too, while Letter::character keeps the original
    // code.
    if (character < U' ' || character == U'\u00A0') {
        return U' ';
    }
    if (faces.find(face, character)) {
        return character;
    }
    return faces.find(face, U'\uFFFD') ? U'\uFFFD' : U'?';
}

/// Kerning applies within each run of one face.
void shape_runs(std::vector<Letter>& letters, std::u32string_view shown) {
    for (size_t first = 0, last = 0; first < letters.size(); first = last) {
        while (last < letters.size() && letters[last].face == letters[first].face) {
            ++last;
        }
        // Faces A, A, B are shaped as the runs [0, 2) and [2, 3). Sizes may differ within a run,
        // so each advance is scaled by its own letter's size.
        const auto shaped = letters[first].face->shape(shown.substr(first, last - first));
        for (size_t index = first; index < last; ++index) {
            // A blank gets glyph 0, which draws nothing, but keeps its advance.
            letters[index].glyph = shown[index] == U' ' ? 0 : shaped[index - first].glyph;
            letters[index].advance = shaped[index - first].advance * letters[index].size;
        }
    }
}

} // namespace

std::vector<Letter> read_letters(const Fonts& fonts, std::string_view text, const TextStyle& style) {
    const std::u32string characters = support::decode_utf8(text);
    std::vector<Letter> letters;
    letters.reserve(characters.size());
    std::u32string shown;
    OpenTags tags;
    for (size_t index = 0; index < characters.size(); ++index) {
        if (style.rich && characters[index] == U'<') {
            // Without a closing '>' or with an unknown tag, the '<' falls through and becomes a
            // letter like any other.
            const size_t end = characters.find(U'>', index);
            if (end != characters.npos &&
                tags.apply(support::encode_utf8(characters.substr(index + 1, end - index - 1)))) {
                // The loop's own step then moves past the '>'.
                index = end;
                continue;
            }
        }
        // Bold replaces only the text face; a style with another font keeps it inside bold tags.
        const Face face = tags.bold > 0 && style.font == Face::text ? Face::bold : style.font;
        shown += stand_in(fonts.faces(), face, characters[index]);
        letters.push_back({
            .character = characters[index],
            .face = fonts.faces().find(face, shown.back()),
            .size = tags.sizes.empty() ? style.font_size : tags.sizes.back(),
            .color = tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back()),
        });
    }
    shape_runs(letters, shown);
    return letters;
}

} // namespace engine
