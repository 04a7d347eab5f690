#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/xml.h"

namespace tables {

// In all three tables the first entry of a key that names a language wins, and whatever is missing reads as
// the empty text. An entry without a key is never found.

/// The table "language": the interface texts by id.
struct InterfaceTexts {
    std::map<int, LocalizedText> entries;

    const std::string& text(int id, std::string_view language) const;
};

/// The help page of one skill or passive.
struct SkillText {
    std::string name; ///< Its first name, which names its icon; empty for a page without a name.
    LocalizedText title;
    LocalizedText desc; ///< "{X}" stands for the value, "{Y}" for the description of the direction.
};

/// The table "skills_language".
struct SkillTexts {
    /// Every page as the table writes it, in its order, also one without a name: the battle's help turns
    /// through them.
    std::vector<SkillText> pages;
    /// The place of the first page of each name.
    std::map<std::string, std::size_t, std::less<>> page_of;
    /// The texts of each name: the first page's, and each language that it lacks from the next page of that
    /// name that has it.
    std::map<std::string, SkillText, std::less<>> by_name;

    const SkillText* find(std::string_view skill) const;
    const std::string& title(std::string_view skill, std::string_view language) const;
    const std::string& desc(std::string_view skill, std::string_view language) const;
};

/// The words for one piece kind.
struct FigureText {
    LocalizedText desc; ///< The kind's reach, worded to stand for "{Y}" in a skill's description.
    LocalizedText short_name;
};

/// The table "figures_language", by piece kind.
struct FigureTexts {
    std::map<std::string, FigureText, std::less<>> entries;

    const std::string& desc(std::string_view figure, std::string_view language) const;
    const std::string& short_name(std::string_view figure, std::string_view language) const;
};

InterfaceTexts read_interface_texts(const Element& root);
/// Reads one entry of the table "language".
void add_interface_text(InterfaceTexts& texts, const Element& entry);
SkillTexts read_skill_texts(const Element& root);
FigureTexts read_figure_texts(const Element& root);

} // namespace tables
