#pragma once

#include <string>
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
    std::string musik;               ///< Intro only.
    LocalizedText text;              ///< Intro only.
    std::vector<DialogueLine> lines; ///< Text only; never empty there.
    Showcase showcase;               ///< Showcases only.
};

/// The text asset "StoryController" of a dialogue mission's bundle.
struct Dialogue {
    std::string backroundMusik;
    std::string chapter;
    LocalizedText title;
    std::vector<DialogueView> views; ///< In playing order.
};

/// Refuses a file that could not be played to its end: a gap in the ids, an unknown kind, no lines.
Dialogue read_dialogue(const Element& root);

} // namespace tables
