#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/deck.h"
#include "tables/items.h"
#include "tables/table.h"

namespace tables {

/// The difficulties from the easiest up; a difficulty is an index into this list.
inline constexpr std::array<const char*, 4> difficulties{"normal", "hard", "veryhard", "extreme"};

std::optional<std::size_t> find_difficulty(std::string_view name);

/// A mission's won flags, by difficulty.
using WonDifficulties = std::array<bool, difficulties.size()>;

/// Normal is always open, any other difficulty once the one below it or a harder one short of extreme is won.
bool is_difficulty_open(std::size_t difficulty, const WonDifficulties& won);

/// The first battle, which a new player fights before having read the dialogue that leads to it.
inline constexpr int first_battle_mission = 101;

constexpr bool is_character_mission(int mission_id) {
    return mission_id > 10000;
}

/// What one difficulty of a battle mission costs, how well its opponent plays and what a win pays.
struct MissionDifficulty {
    int energy = 0;
    int strength = 0; ///< 1 (a beginner) to 10.
    int gold = 0;
    int exp = 0;
    int diamonds = 0;             ///< For the first win only.
    std::vector<ItemStack> items; ///< Fragments.
};

/// A battle, or a dialogue to be read.
struct StoryMission {
    int id = 0;
    std::string typ;    ///< "battle" or "story".
    std::string capter; ///< A battle's title (the name of the card that pictures it) or a dialogue's label.

    LocalizedText titel; ///< Dialogues only.
    int diamonds = 0;    ///< Dialogues only: paid for the first reading.

    // Battles only.
    LocalizedText desc;
    int p_img = 0; ///< The card that leads the opposing army and lends it its name and picture.
    std::string background;
    Deck deck;
    std::array<MissionDifficulty, difficulties.size()> levels;

    bool is_battle() const { return typ == "battle"; }
};

/// A run of missions that open one after the other.
struct StoryChapter {
    int id = 0;
    std::string picture; ///< In the bundle "storymissions".
    LocalizedText desc;
    std::vector<int> missions;
};

/// Whether the player has read that dialogue or won that battle on normal.
using MissionDone = std::function<bool(int mission_id)>;

/// The table "story" or "story_player".
struct Story {
    Table<StoryChapter> chapters;
    Table<StoryMission> missions;
    /// The character stories, whose chapters are all open.
    bool every_chapter_open = false;

    /// A main chapter is open once the chapter whose id is one lower, standing before it in the table, is
    /// done. The first chapter is open as well.
    bool is_chapter_open(const StoryChapter& chapter, const MissionDone& done) const;
    /// A mission may be played when it is done, or is the first of an open chapter that is not. A chapter may
    /// count as done by another measure than its missions, `chapter_done`.
    bool is_mission_open(int mission_id, const MissionDone& done, const MissionDone& chapter_done) const;
    bool is_mission_open(int mission_id, const MissionDone& done) const {
        return is_mission_open(mission_id, done, done);
    }
};

Story read_story(const Element& root);
Story read_character_story(const Element& root);

} // namespace tables
