/*
 * Checks that the story tables and the dialogue scripts fit together and that the cards, decks,
 * items and assets they name exist. One References object, built from the catalog, serves all the
 * checks, so the catalog has to be filled first. Both mission tables take the same path: chapters
 * are matched with missions, then each mission is checked as a battle or as a dialogue. The
 * dialogue folders are walked separately, under the same "story_" bundle names that the missions
 * ask for. The first complaint thrown ends the whole run.
 */
#include <fmt/format.h>

#include <set>

#include "packer/references.h"
#include "packer/source_files.h"
#include "packer/table_checks.h"
#include "packer/table_files.h"
#include "tables/dialogue.h"
#include "tables/story.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using tables::Element;

// The message in check_battle spells this number out, so a new limit has to change both places.
constexpr int top_strength = 10;

/// The list and the match-up call the opponent by the card that pictures the mission, so its title has to
/// be that card's name.
void check_battle(const Element& mission, const References& references) {
    const std::string& leader = references.require_card(mission, mission.number("p_img")).name;
    if (mission.text("title") != leader) {
        mission.fail(fmt::format("the title \"{}\" should be \"{}\", the name of card {}", mission.text("title"),
                                 leader, mission.number("p_img")));
    }
    references.require_asset(mission, "planet_asset",
                             "Story_Planet_" + mission.text("background") + "_BattleField.png");
    references.require_deck(mission.child("deck"));
    for (const char* difficulty : tables::difficulties) {
        const Element level = mission.child(difficulty);
        if (level.number("strength") < 1 || level.number("strength") > top_strength) {
            level.fail("the strength must be 1 to 10");
        }
        for (const Element& stack : level.children("item")) {
            references.require_item(stack, stack.number("id"));
        }
    }
}

/// Every mission stands in exactly one chapter, and the chapters count from 1.
void check_chapters(const TableFiles& story) {
    // Holds the missions still waiting for a chapter, by id. Each listing takes its mission out,
    // so an erase that removes nothing means an unknown id or a second listing. With missions 1, 2
    // and 3, one chapter listing 1 and 2 and the next listing 2 again, that last entry fails.
    std::map<int, Element> unlisted;
    for (const Element& mission : story.rows("mission")) {
        if (!unlisted.emplace(mission.number("id"), mission).second) {
            mission.fail(fmt::format("mission {} occurs twice", mission.number("id")));
        }
    }
    int expected_id = 0;
    for (const Element& chapter : story.rows("story")) {
        // The count goes up with each row, so the order of the chapters matters as well as their
        // ids: 1, 3, 2 fails at the 3, where 2 is expected.
        if (chapter.number("id") != ++expected_id) {
            chapter.fail(fmt::format("this chapter should have the id {}", expected_id));
        }
        for (const Element& listed : chapter.child("missions").children()) {
            if (unlisted.erase(listed.number()) == 0) {
                listed.fail(fmt::format("mission {} does not exist or is listed twice", listed.number()));
            }
        }
    }
    for (const auto& [id, mission] : unlisted) {
        mission.fail(fmt::format("no chapter lists mission {}", id));
    }
}

void check_story(const TableFiles& story, bool of_characters, const References& references) {
    check_chapters(story);
    for (const Element& chapter : story.rows("story")) {
        references.require_asset(chapter, "storymissions", chapter.text("picture") + ".png");
    }
    for (const Element& mission : story.rows("mission")) {
        if (tables::is_character_mission(mission.number("id")) != of_characters) {
            mission.fail("missions above 10000 belong in story_player, the others in story");
        }
        // The bundle name below is built from the text of the id, while the chapters are matched
        // by its number. An id written "012" could pass for a listed 12 and still ask for the
        // bundle story_012.
        if (mission.text("id") != std::to_string(mission.number("id"))) {
            mission.fail("the id must be a plain number, as the chapters list it");
        }
        if (mission.text("typ") != "battle" && mission.text("typ") != "story") {
            mission.fail("unknown mission type \"" + mission.text("typ") + "\"");
        }
        if (mission.text("typ") == "battle") {
            check_battle(mission, references);
        } else {
            references.require_asset(mission, "story_" + mission.text("id"), "StoryController.xml");
        }
    }
}

void check_speakers(const Element& element, const References& references) {
    if (element.has("unit")) {
        references.require_card(element, element.number("unit"));
    }
    for (const Element& child : element.children()) {
        check_speakers(child, references);
    }
}

/// Music is large, so a dialogue may borrow it from the common sounds.
void check_music(const Element& at, const char* field, const std::string& bundle,
                 const References& references) {
    const std::string name = at.text_or(field);
    // The first test only asks, without complaining. If the common sounds lack the file, the
    // dialogue's own bundle must have it, and that is the bundle a complaint is about.
    if (!name.empty() && !references.has_asset("sounds", name + ".wav")) {
        references.require_asset(at, bundle, name + ".wav");
    }
}

void check_dialogue(const Element& root, const std::string& bundle, const References& references) {
    tables::require_playable(root);
    require_all_languages(root);
    check_speakers(root, references);
    check_music(root, "backroundMusik", bundle, references);
    for (const Element& view : root.children("view")) {
        check_music(view, "musik", bundle, references);
        const std::string typ = view.text("typ");
        // The background of a showcase view is not looked up. Otherwise the view type picks the
        // kind of file: "sky" means sky.prefab in an animation view and sky.png in the others.
        if (view.has("background") && !typ.starts_with("showcase")) {
            const char* suffix = typ == "animation" ? ".prefab" : ".png";
            references.require_asset(view, bundle, view.text("background") + suffix);
        }
    }
}

} // namespace

void check_stories(const fs::path& content, const Catalog& catalog) {
    with_content_errors([&] {
        const References references(catalog);
        check_story(TableFiles(content, "story"), false, references);
        check_story(TableFiles(content, "story_player"), true, references);
        for (const fs::path& folder : folders_in(content / "stories")) {
            // Each folder needs this script, because read_source throws when the file cannot be
            // read.
            const fs::path script = folder / "StoryController.xml";
            check_dialogue(tables::Document(script.string(), read_source(script)).root(),
                           "story_" + folder.filename().string(), references);
        }
    });
}

} // namespace packer
