#pragma once

#include "client/screens/story/chapter_lists.h"

namespace client {

/// A battle with a button for each difficulty, or a dialogue with one to read it.
class MissionCellView : public Component {
public:
    void SetData(const MissionScrollerData& data);

    void start_story() const;
    /// `difficulty` is "normal", "hard", "veryhard" or "extreme".
    void start_mission(const std::string& difficulty) const;

    Object img_box, mission_id, m_titel, mark_new;
    Object pnl_battle, playerPic, m_desc;
    Object pnl_story, s_world, btn_read, btn_read_again;

private:
    void show_battle() const;
    void show_dialogue() const;

    MissionScrollerData data_;
};

/// The missions of the open chapter.
class MissionScrollerController : public ScrollerController<MissionScrollerData, MissionCellView> {};

/// Opens a chapter's missions in place of the chapter lists, and leads back.
class StoryHandler : public Component {
public:
    void open_story(const StoryData& story);
    /// Has the open chapter opened again when the player comes back from one of its missions; the mission's id
    /// tells which of the two lists to look in.
    void remember_chapter(int mission_id) const;
    /// Closes the mission list or, when none is open, leaves for the hub.
    void f_back_home() const;

    Object Canvas_Missions;
    Ref<StoryCellView> StoryInfo;
    Ref<MissionScrollerController> missions;
    /// The chapter lists and their controls.
    std::vector<Object> chapter_views;

private:
    void show_missions(bool shown) const;

    const tables::StoryChapter* chapter_ = nullptr;
};

} // namespace client
