#include "client/screens/story/story_rows.h"

#include <algorithm>

namespace client {

namespace {

tables::WonDifficulties won_difficulties(int mission_id) {
    const protocol::FinnishedStory* level = user().finished(mission_id);
    return level ? tables::WonDifficulties{level->normal, level->hard, level->veryhard, level->extreme}
                 : tables::WonDifficulties{};
}

bool is_done(int mission_id) {
    return won_difficulties(mission_id).front();
}

} // namespace

std::vector<StoryData> chapter_rows(const tables::Story& story) {
    std::vector<StoryData> rows;
    for (const tables::StoryChapter& chapter : story.chapters) {
        StoryData row{.chapter = &chapter, .show = story.is_chapter_open(chapter, is_done)};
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
        if (is_done(id) || !std::exchange(next_listed, true)) {
            rows.push_back({&content().story_of(id).missions.at(id), won_difficulties(id), is_done(id)});
        }
    }
    std::ranges::reverse(rows);
    return rows;
}

Color story_color(int mission_id) {
    return Color::rgb(tables::is_character_mission(mission_id) ? 0xFF7200 : 0x00FFC5);
}

} // namespace client
