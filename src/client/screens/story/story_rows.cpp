#include "client/screens/story/story_rows.h"

#include <algorithm>

namespace client {

namespace {

tables::WonDifficulties won_difficulties(int mission_id) {
    const protocol::FinnishedStory* level = user().finished(mission_id);
    return level ? tables::WonDifficulties{level->normal, level->hard, level->veryhard, level->extreme}
                 : tables::WonDifficulties{};
}

/// What opens the next chapter: a win on normal.
bool is_won_on_normal(int mission_id) {
    return won_difficulties(mission_id).front();
}

/// A battle counts once it is won on normal, a dialogue once it has been read at all.
bool is_done(const tables::StoryMission& mission) {
    return mission.is_battle() ? is_won_on_normal(mission.id) : user().finished(mission.id) != nullptr;
}

} // namespace

std::vector<StoryData> chapter_rows(const tables::Story& story) {
    std::vector<StoryData> rows;
    for (const tables::StoryChapter& chapter : story.chapters) {
        StoryData row{.chapter = &chapter, .show = story.is_chapter_open(chapter, is_won_on_normal)};
        for (size_t difficulty = 0; difficulty < row.won.size(); ++difficulty) {
            row.won[difficulty] = std::ranges::all_of(
                chapter.missions, [&](int id) { return won_difficulties(id)[difficulty]; });
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<MissionScrollerData> mission_rows(const tables::StoryChapter& chapter) {
    std::vector<MissionScrollerData> rows;
    bool next_listed = false;
    for (const int id : chapter.missions) {
        const tables::StoryMission& mission = content().story_of(id).missions.at(id);
        const bool done = is_done(mission);
        if (done || !std::exchange(next_listed, true)) {
            rows.push_back({&mission, won_difficulties(id), done});
        }
    }
    std::ranges::reverse(rows);
    return rows;
}

Color story_color(int mission_id) {
    return Color::rgb(tables::is_character_mission(mission_id) ? 0xFF7200 : 0x00FFC5);
}

} // namespace client
