/*
 * Turns the text of XML attributes into numbers, curves and frequencies in octaves, and reports
 * malformed text against the element. The typed readers all go through words(), which notes each
 * name asked for. So refuse_unread() may only run once every expected attribute has been read. An
 * absent attribute reads as no words and ends up as an empty curve or a fallback.
 */
#include "packer/sound/recipe_attributes.h"

#include <fmt/core.h>

#include <cmath>

#include "support/text.h"

namespace packer::sound {

std::optional<double> parse_frequency(const std::string& word) {
    if (const auto hertz = support::parse_float(word)) {
        return *hertz > 0 ? std::optional(std::log2(double{*hertz})) : std::nullopt;
    }
    // The place of a letter is its semitones above C; the dots stand for the black keys.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const auto key = word.size() >= 2 && word[0] != '.' ? scale.find(word[0]) : scale.npos;
    if (key == scale.npos) {
        return std::nullopt;
    }
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const auto octave = support::parse_int(word.substr(accidental == 0 ? 1 : 2));
    if (!octave) {
        return std::nullopt;
    }
    // "Bb5" gives 11 - 1 - 9 = 1 semitone above A, and one octave above the fourth: 440 Hz times 2
    // to the power 13/12, about 932 Hz.
    const int semitones_above_a = static_cast<int>(key) + accidental - static_cast<int>(scale.find('A'));
    return std::log2(440.0) + (*octave - 4) + semitones_above_a / 12.0;
}

std::vector<std::string> RecipeAttributes::words(const char* name) {
    // Noted even when the element lacks it, since the name is then still a known one.
    read_.insert(name);
    return support::words(element_.attribute(name).value());
}

Curve RecipeAttributes::numbers(const char* name) {
    Curve values;
    for (const std::string& word : words(name)) {
        const auto value = support::parse_float(word);
        if (!value) {
            fail(fmt::format("{}: \"{}\" is no number", name, word));
        }
        values.push_back(*value);
    }
    return values;
}

Curve RecipeAttributes::frequencies(const char* name) {
    Curve values;
    for (const std::string& word : words(name)) {
        const auto value = parse_frequency(word);
        if (!value) {
            fail(fmt::format("{}: \"{}\" is neither a frequency nor a note", name, word));
        }
        values.push_back(*value);
    }
    return values;
}

double RecipeAttributes::number(const char* name, double fallback, double least, double most) {
    const Curve values = numbers(name);
    if (values.empty()) {
        return fallback;
    }
    // Both limits are themselves allowed.
    if (values.size() > 1 || values[0] < least || values[0] > most) {
        fail(fmt::format("{} must be one number from {} to {}", name, least, most));
    }
    return values[0];
}

std::pair<double, double> RecipeAttributes::two_numbers(const char* name) {
    const Curve values = numbers(name);
    if (!values.empty() && values.size() != 2) {
        fail(fmt::format("{} takes two numbers", name));
    }
    return values.empty() ? std::pair(0.0, 0.0) : std::pair(values[0], values[1]);
}

void RecipeAttributes::refuse_unread() const {
    for (const pugi::xml_attribute attribute : element_.attributes()) {
        if (!read_.contains(attribute.name())) {
            fail(fmt::format("<{}> has no attribute \"{}\"", element_.name(), attribute.name()));
        }
    }
}

} // namespace packer::sound
