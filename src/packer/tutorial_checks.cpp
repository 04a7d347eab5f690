/*
 * Checks that the tutorial's illustrations exist and that the flat battle has first-time pages for
 * every skill. Each entry is searched for illustrations, and an entry named BATTLEINFO is also
 * compared with the skill names from the rules.
 */
#include "packer/tutorial_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rules/skill_facts.h"
#include "support/text.h"

namespace packer {
namespace {

using tables::Element;

/// Illustrations and hints are object templates.
void check_tutorial_pages(const Element& element, const References& references) {
    for (const char* field : {"background", "square"}) {
        // A missing field reads as "none", the same word that an entry can use to ask for no
        // picture, so both are skipped.
        if (const std::string name = element.text_or(field, "none"); name != "none") {
            references.require_asset(element, "tutorial_asset", name + ".prefab");
        }
    }
    for (const Element& child : element.children()) {
        check_tutorial_pages(child, references);
    }
}

/// The flat battle shows each skill's first-time pages when its own side uses it and when the other does.
void check_skill_sequences(const Element& entry) {
    std::set<std::string> keys;
    for (const Element& view : entry.children("view")) {
        for (const Element& sequence : view.children()) {
            // One typ may list several keys, and the keys of all views of the entry go into one
            // set. It does not matter which view covers a skill.
            std::ranges::copy(support::words(sequence.text("typ")), std::inserter(keys, keys.end()));
        }
    }
    for (const std::string_view skill : rules::skill_names) {
        for (const char* side : {"_PLAYER", "_ENEMY"}) {
            // Each skill needs two keys, its exact name followed by _PLAYER and by _ENEMY. Adding
            // a skill to the rules therefore makes this check fail until both are listed.
            if (!keys.contains(std::string(skill) + side)) {
                entry.fail(
                    fmt::format("the <typ> lists of the flat battle's first-time pages (BATTLEINFO) have "
                                "no {}{}, which a skill of rules::skill_facts needs",
                                skill, side));
            }
        }
    }
}

} // namespace

void check_tutorials(const TableFiles& tutorials, const References& references) {
    for (const Element& entry : tutorials.rows()) {
        check_tutorial_pages(entry, references);
        if (entry.text_or("name") == "BATTLEINFO") {
            check_skill_sequences(entry);
        }
    }
}

} // namespace packer
