#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/xml.h"

namespace tables {

/// One page of a tutorial, one hint of a guided sequence or one page of the game help.
struct TutorialPage {
    std::string background; ///< An object template of "tutorial_asset".
    LocalizedText text;
    LocalizedText titel;  ///< Game help only.
    std::string square;   ///< Flat battle only: the highlight picture, empty for none.
    std::string text_pos; ///< Flat battle only: "left", "right", "middle", or empty for the last one.
    /// Flat battle only: the languages whose text stands before "text_pos", and so still goes to the box of
    /// the page before.
    std::vector<std::string> texts_before_pos;
};

using TutorialPages = std::vector<TutorialPage>;

/// The table "tutorial". Entries of one name add up, so each screen keeps its pages in a file of its own.
struct Tutorials {
    std::map<std::string, TutorialPages, std::less<>> views;
    std::map<std::string, TutorialPages, std::less<>> battle_sequences;
    TutorialPages game_help;

    /// The pages for a scene name or step key; none when the table has no such entry.
    const TutorialPages& pages(std::string_view name) const;
    /// The pages of one of the flat battle's sequences, such as "SKILLWAHL".
    const TutorialPages& battle_pages(std::string_view typ) const;
};

Tutorials read_tutorials(const Element& root);

} // namespace tables
