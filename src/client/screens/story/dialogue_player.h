#pragma once

#include "client/screens/story/speakers.h"
#include "client/screens/story/story_log.h"

namespace client {

/// Plays the dialogue mission of `Story_Load` one touch at a time, and reports its first reading.
class StoryController_Handler : public Component {
public:
    /// Completes the line that is being typed, or goes one step on.
    void touch_Handler();

    void btn_menue_handler() const { show_menu(true); }
    void btn_close_handler() const { show_menu(false); }
    void btn_automatic_handler();
    void btn_log_handler();
    void btn_closeLog() const;
    /// Ends the scene at once, also after a refused report, which it sends again.
    void btn_skip_handler() { end_story(); }

    Object story_opening, story_background, story_intro, story_animation_field, touch_handler;
    Ref<DialogueBox> story_dialogbox;
    Ref<ShowcaseCard> showcase_left, showcase_right;
    Object btn_menue, pnl_menue, btn_automatic;
    Object story_log;
    Ref<StoryMissionLog_ScrollerController> story_log_controller;
    /// The reward panel; its "reward_view" shows what the report paid.
    Object showDiamands;

private:
    void on_start() override;
    void on_frame() override;

    /// Plays the view, or its next line; true when that completes it.
    bool play_step(const tables::DialogueView& view);
    void clear_stage() const;
    void set_scenery(const tables::DialogueView& view) const;
    void show_menu(bool open) const;
    void end_story();
    void back_to_missions();
    Routine SavePlayedStoryMission();

    int mission_ = 0;
    tables::Dialogue dialogue_;
    /// The views that are complete, and the lines shown of the next.
    size_t view_counter = 0, current_message = 0;
    /// A touch has ended the scene: touches do nothing more.
    bool story_end = false;
    bool reporting_ = false, leaving_ = false;
    /// Which showcases the log has hidden.
    bool showcase_left_b = false, showcase_right_b = false;

    bool automatic_story = false;
    bool line_under_way_ = false;
    /// Seconds until automatic mode goes on.
    std::optional<float> pause_left_;
};

} // namespace client
