#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tables {

/// The codes of the languages that every text exists in.
inline constexpr std::array<std::string_view, 6> languages{"de", "en", "es", "fr", "it", "pt"};

/// One text in all languages.
struct LocalizedText {
    /// In the order of `languages`.
    std::array<std::string, languages.size()> translations;
    /// Which languages the table named, one bit each in the order of `languages`: a text may be given and
    /// empty.
    unsigned given = 0;

    /// The text in that language; empty for an unknown code, since no language stands in for another.
    const std::string& in(std::string_view language) const;
    /// Whether the table named that language, also with an empty text.
    bool has(std::string_view language) const;
    /// Takes from a later entry of the same key the languages that this one does not name.
    void supply(const LocalizedText& later);
};

} // namespace tables
