#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/xml.h"

namespace tables {

/// One spoken line. `unit` and `sound` are already carried over from the lines before.
struct DialogueLine {
    int unit = 0;      ///< The speaker's card, 0 while nobody has been named.
    std::string pname; ///< A name to show in place of the card's, else empty.
    std::string sound; ///< "voice", "die", "hit" or "none".
    std::string pside; ///< Where the portrait stands: "left", "right", or empty for no change.
    std::string pview; ///< Which way it faces, likewise.
    LocalizedText text;
};

/// A card presented large. Colours are hex digits without "#"; an empty field changes nothing.
struct Showcase {
    int unit = 0;
    std::string sound;
    std::string animation; ///< "attack", "die", "walk" or "idle".
    std::string b_color;
    std::string gradiand_color;
    std::string text_color;
    std::string text_glow;
    std::string text_type; ///< A rich-text tag to put round the name.
};

enum class ViewKind { Intro, Text, Animation, ShowcaseLeft, ShowcaseRight };

/// One step of a dialogue scene.
struct DialogueView {
    ViewKind typ = ViewKind::Intro;
    /// A picture of the mission's bundle; for an animation an object template, for a showcase an effect.
    std::string background;
    std::string musik;  ///< Intro only.
    LocalizedText text; ///< Intro only.
    /// Text only: the lines numbered "1", "2" ... in playing order, up to the first number that no line has.
    std::vector<DialogueLine> lines;
    /// Text only: the view is complete once as many lines have been shown as its message has child nodes, a
    /// comment too, which never happens when a line is missing from the count.
    std::size_t line_count = 0;
    Showcase showcase; ///< Showcases only.
};

/// A line as the log reads it, without anything carried over from the lines before.
struct LoggedLine {
    std::vector<int> ids; ///< The line's numbers; a line may have none.
    bool empty = false;   ///< The line has no children at all.
    std::optional<std::string> unit;
    /// The line's texts; a language that the line has no text in is absent.
    std::array<std::optional<std::string>, languages.size()> text;
};

/// A view's lines in the order of the file, and the view's number, 0 when it has none.
struct LoggedView {
    int number = 0;
    std::vector<LoggedLine> lines;
};

/// The text asset "StoryController" of a dialogue mission's bundle.
struct Dialogue {
    std::string backroundMusik;
    std::string chapter;
    LocalizedText title;
    /// The views numbered "1", "2" ... as written, in playing order, up to the first number that no view of a
    /// known kind has: a view numbered "01" never plays, nor does any after it.
    std::vector<DialogueView> views;
    /// The scene ends once so many views are complete: the root's child nodes, a comment too, but the three of
    /// the header.
    std::ptrdiff_t end_after = 0;
    /// Every view, in the order of the file.
    std::vector<LoggedView> log;

    bool ends_after(std::size_t complete_views) const {
        return std::cmp_equal(complete_views, end_after);
    }
};

/// Reads whatever the file holds; what cannot be played is left for the scene to stop at.
Dialogue read_dialogue(const Element& root);

/// Refuses a file that could not be played to its end: a gap in the ids, an unknown kind, no lines.
void require_playable(const Element& root);

} // namespace tables
