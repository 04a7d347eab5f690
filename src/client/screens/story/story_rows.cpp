#include "client/screens/story/story_rows.h"

#include <algorithm>
#include <functional>

namespace client {

namespace {

using Entries = std::vector<const protocol::FinnishedStory*>;

Entries entries_of(int mission_id) {
    Entries entries;
    for (const protocol::StoryFinnished& entry : user().UserStoryFinnished) {
        if (entry.mission == mission_id) {
            entries.push_back(&entry.level);
        }
    }
    return entries;
}

tables::WonDifficulties flags_of(const protocol::FinnishedStory& level) {
    return {level.normal, level.hard, level.veryhard, level.extreme};
}

/// A mission's row shows every difficulty that any of its entries has won.
tables::WonDifficulties won_difficulties(int mission_id) {
    tables::WonDifficulties won{};
    for (const protocol::FinnishedStory* level : entries_of(mission_id)) {
        const tables::WonDifficulties flags = flags_of(*level);
        std::ranges::transform(won, flags, won.begin(), std::logical_or{});
    }
    return won;
}

/// A chapter counts a difficulty only where the mission has entries and every one of them carries it.
tables::WonDifficulties won_by_every_entry(int mission_id) {
    const Entries entries = entries_of(mission_id);
    tables::WonDifficulties won{};
    won.fill(!entries.empty());
    for (const protocol::FinnishedStory* level : entries) {
        const tables::WonDifficulties flags = flags_of(*level);
        std::ranges::transform(won, flags, won.begin(), std::logical_and{});
    }
    return won;
}

/// What opens the next chapter: a win on normal in every entry.
bool chapter_counts_won(int mission_id) {
    return won_by_every_entry(mission_id).front();
}

/// A battle counts once it is won on normal, a dialogue once it has been read at all.
bool is_done(const tables::StoryMission& mission) {
    return mission.is_battle() ? won_difficulties(mission.id).front() : !entries_of(mission.id).empty();
}

} // namespace

std::vector<StoryData> chapter_rows(const tables::Story& story) {
    std::vector<StoryData> rows;
    for (const tables::StoryChapter& chapter : story.chapters) {
        StoryData row{.table = &story,
                      .chapter = &chapter, .show = story.is_chapter_open(chapter, chapter_counts_won)};
        for (size_t difficulty = 0; difficulty < row.won.size(); ++difficulty) {
            row.won[difficulty] = std::ranges::all_of(
                chapter.missions, [&](int id) { return won_by_every_entry(id)[difficulty]; });
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<MissionScrollerData> mission_rows(const tables::Story& story, const tables::StoryChapter& chapter) {
    std::vector<MissionScrollerData> rows;
    bool next_listed = false;
    for (const int id : chapter.missions) {
        const tables::StoryMission* mission = story.missions.find(id);
        if (!mission) {
            continue;
        }
        const bool done = is_done(*mission);
        if (done || !std::exchange(next_listed, true)) {
            rows.push_back({mission, won_difficulties(id), done});
        }
    }
    std::ranges::reverse(rows);
    return rows;
}

bool may_skip(int mission_id, size_t difficulty) {
    const Entries entries = entries_of(mission_id);
    return !entries.empty() && flags_of(*entries.back()).at(difficulty);
}

Color story_color(int mission_id) {
    return Color::rgb(tables::is_character_mission(mission_id) ? 0xFF7200 : 0x00FFC5);
}

} // namespace client
