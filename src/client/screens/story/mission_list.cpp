/*
 * Binds the rows of a chapter's mission list and swaps that list with the chapter views. A cell
 * shows either its battle or its dialogue half, and its buttons pass the mission on to
 * `Story_MissionStarterHandler`. That handler calls back into `StoryHandler` to store the open
 * chapter in `user()`, from where it can be opened again. `open_story` has to come first, because
 * `remember_chapter` reads through `chapter_`, which is null until then.
 */
#include "client/screens/story/mission_list.h"

#include "client/screens/story/mission_start.h"

namespace client {

namespace {

void set_tone(const Object& button, const std::string& tone) {
    button.set_picture(world().assets.picture("button_" + tone));
    button.get<Button>().pressed_picture = world().assets.picture("button_" + tone + "_pressed");
}

} // namespace

// Both halves and the mark are switched on or off explicitly each time, since a reused cell still
// carries the state of its former row. The row is kept in `data_` because the buttons need it
// later.
void MissionCellView::SetData(const MissionScrollerData& data) {
    data_ = data;
    const tables::StoryMission& mission = *data.mission;
    img_box.set_color(story_color(mission.id));
    mission_id.set_text(mission.id);
    mark_new.set_active(!data.done);
    pnl_battle.set_active(mission.is_battle());
    pnl_story.set_active(!mission.is_battle());
    if (mission.is_battle()) {
        show_battle();
    } else {
        show_dialogue();
    }
}

void MissionCellView::show_battle() const {
    const tables::StoryMission& mission = *data_.mission;
    m_titel.set_text(mission.capter);
    m_desc.set_text(tr(mission.desc));
    playerPic.set_picture(bundles().Load_Players_Front(mission.p_img));
    // One index serves the names, the levels and the won flags, so all three must keep the same
    // order.
    for (size_t difficulty = 0; difficulty < tables::difficulties.size(); ++difficulty) {
        const Object choice = pnl_battle[tables::difficulties[difficulty]];
        choice["txt_eng"].set_text(mission.levels[difficulty].energy);
        choice["won"].set_active(data_.won[difficulty]);
        choice["block"].set_active(!tables::is_difficulty_open(difficulty, data_.won));
        // Gold marks the suggested next step: normal on a battle that is not done. Hard and above
        // stay teal, and so does normal after the win.
        set_tone(choice["btn_fight"], difficulty == 0 && !data_.done ? "gold" : "teal");
    }
}

void MissionCellView::show_dialogue() const {
    m_titel.set_text(tr(data_.mission->titel));
    s_world.set_text(data_.mission->capter);
    btn_read.set_active(!data_.done);
    btn_read_again.set_active(data_.done);
}

void MissionCellView::start_story() const {
    // The cell may be recycled while the download runs, so the routine is not its own.
    auto& starter = scripts().get<Story_MissionStarterHandler>();
    starter.run(starter.start_story(data_.mission->id));
}

void MissionCellView::start_mission(const std::string& difficulty) const {
    scripts().get<Story_MissionStarterHandler>().create_startpnl(data_,
                                                                 tables::find_difficulty(difficulty).value());
}

void StoryHandler::open_story(const StoryData& story) {
    chapter_ = story.chapter;
    StoryInfo->SetData(story);
    missions->show(mission_rows(*story.table, *chapter_));
    // The rows run from the last mission to the first, so position 0 is the furthest one listed.
    missions->scroller->scroll_to(0);
    show_missions(true);
}

void StoryHandler::remember_chapter(int mission_id) const {
    user().Storyholder = chapter_->id;
    user().Storyholdtyp = tables::is_character_mission(mission_id) ? "Player" : "Story";
}

void StoryHandler::f_back_home() const {
    // Cleared in both cases, so leaving the list also forgets the chapter to return to.
    user().Storyholder = 0;
    if (Canvas_Missions.active()) {
        show_missions(false);
    } else {
        scenes().Jump_To_MainScreen_Scene();
    }
}

void StoryHandler::show_missions(bool shown) const {
    Canvas_Missions.set_active(shown);
    for (const Object& view : chapter_views) {
        view.set_active(!shown);
    }
}

ENGINE_COMPONENT(MissionCellView, img_box, mission_id, m_titel, mark_new, pnl_battle, playerPic, m_desc,
                 pnl_story, s_world, btn_read, btn_read_again, start_story, start_mission);
ENGINE_COMPONENT(MissionScrollerController, scroller);
ENGINE_COMPONENT(StoryHandler, Canvas_Missions, StoryInfo, missions, chapter_views, f_back_home);

} // namespace client
