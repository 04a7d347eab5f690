/*
 * Reads story chapters and their missions and answers which of them a player may enter. Chapters
 * hold mission ids, not missions, so the two tables are linked by number. The opening rules keep
 * no progress themselves: callers pass predicates that tell whether a mission is done. A chapter
 * depends on the one numbered before it, and a mission on those listed before it in its chapter.
 */
#include "tables/story.h"

#include <algorithm>

#include "support/text.h"

namespace tables {
namespace {

MissionDifficulty read_difficulty(const Element& level) {
    return {.energy = level.number("energy"),
            .strength = level.number("strength"),
            .gold = level.number_or("gold"),
            .exp = level.number_or("exp"),
            .diamonds = level.number_or("diamonds"),
            .items = read_list(level.children("item"), read_item_stack)};
}

StoryMission read_mission(const Element& element) {
    StoryMission mission;
    mission.id = element.number("id");
    mission.typ = element.text("typ");
    if (mission.is_battle()) {
        mission.capter = element.text("title");
        mission.desc = element.child("desc").localized("*_desc");
        mission.p_img = element.number("p_img");
        mission.background = element.text("background");
        mission.deck = read_deck(element.child("deck"));
        // A level's index is its position in `difficulties`, the same number that find_difficulty
        // returns.
        for (std::size_t i = 0; i < difficulties.size(); ++i) {
            mission.levels[i] = read_difficulty(element.child(difficulties[i]));
        }
    } else if (mission.typ == "story") {
        mission.capter = element.text("chapter");
        mission.titel = element.child("title").localized("*_title");
        mission.diamonds = element.number_or("diamonds");
    }
    return mission;
}

/// A mission counts only as a battle or a dialogue, and only under its id written as a plain number, without
/// leading zeros or blanks: the chapters find it by that text.
bool is_playable(const Element& mission) {
    const std::string typ = mission.text_or("typ"), id = mission.text_or("id");
    const std::optional<int> number = support::parse_int(id);
    // Writing the number back exposes other spellings: "05" parses to 5, whose text "5" differs.
    return (typ == "battle" || typ == "story") && number && std::to_string(*number) == id;
}

StoryChapter read_chapter(const Element& element) {
    StoryChapter chapter{.id = element.number("id"),
                         .picture = element.text("picture"),
                         .desc = element.child("desc").localized("*_desc"),
                         .missions = read_list(element.child("missions").children(),
                                               [](const Element& id) { return id.number(); })};
    // An empty chapter would count as done at once, since all_of holds for an empty list, and
    // would open the next one.
    if (chapter.missions.empty()) {
        element.fail("the chapter has no missions");
    }
    return chapter;
}

} // namespace

std::optional<std::size_t> find_difficulty(std::string_view name) {
    const auto found = std::ranges::find(difficulties, name);
    return found == difficulties.end() ? std::nullopt
                                       : std::optional<std::size_t>(found - difficulties.begin());
}

bool is_difficulty_open(std::size_t difficulty, const WonDifficulties& won) {
    // A win one level below, or at any higher level but the last, opens the difficulty. With three
    // entries, difficulty 1 looks at wins 0 and 1, and difficulty 2 at win 1 alone. Difficulty 0
    // is answered first because the range would otherwise start before the array.
    return difficulty == 0 || std::any_of(won.begin() + difficulty - 1, won.end() - 1, std::identity{});
}

bool Story::is_chapter_open(const StoryChapter& chapter, const MissionDone& done) const {
    if (every_chapter_open || chapter.id == 1) {
        return true;
    }
    for (const StoryChapter& before : chapters) {
        // Compares addresses, so the chapter passed in must be this story's own element, not a
        // copy. The predecessor has to stand earlier in the table: chapter 4 stays closed if 3 is
        // absent or comes after it.
        if (&before == &chapter) {
            break;
        }
        if (before.id == chapter.id - 1) {
            return std::ranges::all_of(before.missions, done);
        }
    }
    return false;
}

// `done` judges the missions of the same chapter, `chapter_done` those of the chapter before. The
// first chapter that lists the mission decides, and a mission in no chapter is closed. In a
// chapter of 4, 5 and 6, mission 6 needs 4 and 5 done; a mission already done stays open even if
// its chapter is not.
bool Story::is_mission_open(int mission_id, const MissionDone& done, const MissionDone& chapter_done) const {
    for (const StoryChapter& chapter : chapters) {
        const auto mission = std::ranges::find(chapter.missions, mission_id);
        if (mission != chapter.missions.end()) {
            return mission_id == first_battle_mission || done(mission_id) ||
                   (is_chapter_open(chapter, chapter_done) &&
                    std::all_of(chapter.missions.begin(), mission, done));
        }
    }
    return false;
}

Story read_story(const Element& root) {
    std::vector<Element> missions = root.children("mission");
    // Filtered before the table is built, so that read_mission is not run on entries of other
    // kinds or with ids in another spelling.
    std::erase_if(missions, [](const Element& mission) { return !is_playable(mission); });
    return {.chapters = read_table(root.children("story"), read_chapter),
            .missions = read_table(missions, read_mission)};
}

Story read_character_story(const Element& root) {
    Story story = read_story(root);
    // Lifts the order of chapters only; inside a chapter the missions still open one after
    // another.
    story.every_chapter_open = true;
    return story;
}

} // namespace tables
