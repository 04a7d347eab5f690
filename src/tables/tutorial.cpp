/*
 * Sorts the pages of the tutorial table into scene views, battle sequences and the game help.
 * `read_tutorials` picks the target by the entry's name, and `append_pages` turns the child
 * elements of each list into pages. Pages are always appended, so entries that share a name add up
 * in table order.
 */
#include "tables/tutorial.h"

#include "support/text.h"

namespace tables {
namespace {

/// The languages of the texts that come before the page's "text_pos".
std::vector<std::string> texts_before_pos(const Element& page) {
    // `seen` collects languages until a "text_pos" confirms them; those left over at the end stand
    // behind it and are dropped. The children "de_text", "text_pos", "en_text" give just "de", and
    // a page without a "text_pos" element gives none.
    std::vector<std::string> languages, seen;
    for (const Element& child : page.children()) {
        const std::string_view name = child.name();
        if (name == "text_pos") {
            languages.insert(languages.end(), seen.begin(), seen.end());
            seen.clear();
        } else if (name.size() > 5 && name.substr(name.size() - 5) == "_text") {
            seen.emplace_back(name.substr(0, name.size() - 5));
        }
    }
    return languages;
}

void append_pages(const std::vector<Element>& lists, TutorialPages& pages) {
    for (const Element& list : lists) {
        for (const Element& page : list.children()) {
            const std::string square = page.text_or("square");
            pages.push_back({.background = page.text_or("background"),
                             .text = page.localized("*_text"),
                             .titel = page.localized("*_titel"),
                             .square = square == "none" ? "" : square,
                             .text_pos = page.text_or("text_pos"),
                             .texts_before_pos = texts_before_pos(page)});
        }
    }
}

void append_battle_sequences(const Element& entry, Tutorials& tutorials) {
    for (const Element& view : entry.children("view")) {
        for (const Element& sequence : view.children()) {
            // The "typ" is required, and a sequence without one throws. One that lists two keys
            // gives its pages to both.
            for (const std::string& key : support::words(sequence.text("typ"))) {
                append_pages(sequence.children("tut"), tutorials.battle_sequences[key]);
            }
        }
    }
}

const TutorialPages& pages_in(const decltype(Tutorials::views)& lists, std::string_view key) {
    // Static, because a reference to it is returned.
    static const TutorialPages none;
    const auto found = lists.find(key);
    return found == lists.end() ? none : found->second;
}

} // namespace

const TutorialPages& Tutorials::pages(std::string_view name) const {
    return pages_in(views, name);
}

const TutorialPages& Tutorials::battle_pages(std::string_view typ) const {
    return pages_in(battle_sequences, typ);
}

Tutorials read_tutorials(const Element& root) {
    Tutorials tutorials;
    for (const Element& entry : root.children()) {
        // An entry without a name is no scene's.
        const std::string name = entry.text_or("name");
        // Compares the whole name, so the word among others would be taken as a scene.
        if (name == "BATTLEINFO") {
            append_battle_sequences(entry, tutorials);
            continue;
        }
        for (const std::string& scene : support::words(name)) {
            append_pages(entry.children("view"), tutorials.views[scene]);
            // The game help belongs to the 3D battle's entry.
            if (scene == "Tavrinel3D") {
                // The help lies one level deeper than the views: each "game" inside an "info" is a
                // list of pages.
                for (const Element& info : entry.children("info")) {
                    append_pages(info.children("game"), tutorials.game_help);
                }
            }
        }
    }
    return tutorials;
}

} // namespace tables
