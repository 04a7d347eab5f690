#pragma once

#include "client/core/common/scroller_controller.h"
#include "tables/dialogue.h"

namespace client {

/// One line that has been spoken.
struct StoryMissionLog_ScrollerData {
    std::string player_name;
    std::string player_id; ///< The speaker's card as the file writes it.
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
    /// Lists the lines of the views numbered below `view_playing`, and those of that view numbered up to
    /// `lines_shown`, in the order of the file.
    void load_data(const tables::Dialogue& dialogue, size_t view_playing, size_t lines_shown);

    Object log_empty;

private:
    /// The speaker and the text of the last row, for a line that leaves one out.
    std::string c_unit, c_text, c_name;
};

} // namespace client
