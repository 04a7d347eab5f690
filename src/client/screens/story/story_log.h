#pragma once

#include "client/core/common/scroller_controller.h"
#include "tables/dialogue.h"

namespace client {

/// One line that has been spoken.
struct StoryMissionLog_ScrollerData {
    std::string player_name;
    int player_id = 0;
    std::string player_text;
};

/// Shows it beside its speaker.
class StoryMissionLog_CellView : public Component {
public:
    void SetData(const StoryMissionLog_ScrollerData& data) const;

    Object log_text, log_player, log_name;
};

/// The lines of a dialogue up to the point that the player has reached.
class StoryMissionLog_ScrollerController
    : public ScrollerController<StoryMissionLog_ScrollerData, StoryMissionLog_CellView> {
public:
    /// Lists the lines of the views that are complete, and so many of the next.
    void load_data(const tables::Dialogue& dialogue, size_t views_complete, size_t lines_shown);

    Object log_empty;
};

} // namespace client
