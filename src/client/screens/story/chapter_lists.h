#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/screens/story/story_rows.h"

namespace client {

/// A chapter's cover with its medals: a cell of a chapter list, or the panel beside the mission list.
class StoryCellView : public Component {
public:
    void SetData(const StoryData& data);
    void open_story() const;

    Object img_hud_box, story_img, story_id, story_name, story_tagline, blockStrory;
    /// By difficulty.
    std::vector<Object> medals;

private:
    StoryData data_;
};

/// The chapters of one story table.
class StoryScrollerController : public ScrollerController<StoryData, StoryCellView> {};

/// The two chapter lists, of which one is in front. It reopens the chapter that the player last played in.
class Story : public Component {
public:
    /// True brings the main story to the front, false the character stories.
    void switch_story(bool dir);

    Ref<StoryScrollerController> scroller_Story, scroller_StoryPlayer;
    /// Slides from one list to the other.
    Object canvas;
    Object btn_up, btn_down;

private:
    void on_start() override;
    Routine reopen_chapter(bool main_story);

    bool main_story_in_front_ = true;
};

} // namespace client
