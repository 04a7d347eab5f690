#pragma once

#include "client/core/screen.h"

namespace client {

/// One chapter, with how far the player has come in it.
struct StoryData {
    /// The table that holds the chapter and its missions.
    const tables::Story* table = nullptr;
    const tables::StoryChapter* chapter = nullptr;
    /// The difficulties on which all its missions are won.
    tables::WonDifficulties won{};
    /// The chapter is open.
    bool show = false;
};

/// One battle or dialogue of a chapter's list.
struct MissionScrollerData {
    const tables::StoryMission* mission = nullptr;
    tables::WonDifficulties won{};
    bool done = false;
};

std::vector<StoryData> chapter_rows(const tables::Story& story);

/// The missions that are done and the first that is not, the last of the chapter first. A mission that the
/// table lacks is left out.
std::vector<MissionScrollerData> mission_rows(const tables::Story& story, const tables::StoryChapter& chapter);

/// Skipping is offered for a difficulty that the mission's last finished entry has won.
bool may_skip(int mission_id, size_t difficulty);

/// Tells the main story from the character stories.
Color story_color(int mission_id);

/// Carries a dialogue mission from the mission list to the dialogue scene.
class Story_Load : public Singleton<Story_Load> {
public:
    int mission = 0;
};

} // namespace client
