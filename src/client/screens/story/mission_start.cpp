/*
 * Leads a chosen mission to its scene and leaves there what the next scene reads: the mission id
 * in `Story_Load`, or the battle's details in `Battle_Load`. A dialogue waits for its download
 * first. A battle goes through the panel, where `create_startpnl` sets the mission and difficulty
 * that `cost()` and the panel's buttons depend on. From there it is either played or, with tickets
 * chosen, settled by one server request.
 */
#include "client/screens/story/mission_start.h"

#include <algorithm>

#include "client/core/net/file_downloader.h"
#include "client/screens/story/mission_list.h"

namespace client {

namespace {

constexpr int text_not_enough_energy = 102, text_first_difficulty = 1060;

} // namespace

// The download runs as a routine of its own and reports through two members. The loop relies on
// `run` having raised `downloading_` before it returns; on failure the list comes back with a
// message.
Routine Story_MissionStarterHandler::start_story(int mission_id) {
    sibling<StoryHandler>().remember_chapter(mission_id);
    Panel_loading.show();
    Story_Load::GetInstance().mission = mission_id;
    run(download_story(mission_id));
    sibling<StoryHandler>().Canvas_Missions.hide();
    // Looks again once a second; when nothing was missing, the download is already over.
    while (downloading_) {
        co_await wait_seconds(1);
    }
    if (story_ready_) {
        scenes().Jump_To_StoryController();
    } else {
        Panel_loading.hide();
        sibling<StoryHandler>().Canvas_Missions.show();
        show_message(download_failure_text());
    }
}

Routine Story_MissionStarterHandler::download_story(int mission_id) {
    downloading_ = true;
    // Nothing suspends between storing the result and lowering the flag, so a loop that sees the
    // flag down reads this download's result.
    story_ready_ = co_await downloader().check_story_with_id(mission_id);
    downloading_ = false;
}

void Story_MissionStarterHandler::create_startpnl(const MissionScrollerData& row, size_t difficulty) {
    // Set before the energy check, because `cost()` reads both.
    mission_ = row.mission;
    difficulty_ = difficulty;
    tickets_ = 0;
    if (user().Battery < cost()) {
        show_message(tr(text_not_enough_energy));
        return;
    }
    sibling<StoryHandler>().remember_chapter(mission_->id);
    pnl_energyPanel["Ribbon"]["Text"].set_text(mission_->capter);
    pnl_energyPanel["img_enemy"].set_picture(bundles().Load_Players_Front(mission_->p_img));
    // The names are consecutive texts in the order of the difficulties: index 2 gives 1060 + 2 =
    // 1062.
    pnl_energyPanel["txt_difficulty"].set_text(tr(text_first_difficulty + static_cast<int>(difficulty)));
    pnl_energyPanel["img_medal"].set_picture(
        bundles().Load_StoryMissionsImage(fmt::format("medal_{}", tables::difficulties[difficulty])));
    spipPanel.set_active(may_skip(mission_->id, difficulty));
    show_choice();
    pnl_energyPanel.show();
}

int Story_MissionStarterHandler::most_tickets() const {
    const int owned = user().item_count(tables::skip_ticket_item);
    // With 5 tickets, 47 energy and a cost of 10, the energy allows 47 / 10 = 4, so 4 is the
    // limit. A mission that costs nothing is limited by the tickets alone, which also avoids
    // dividing by zero.
    return cost() > 0 ? std::min(owned, user().Battery / cost()) : owned;
}

void Story_MissionStarterHandler::change_ticketcount(bool direction) {
    tickets_ = std::clamp(tickets_ + (direction ? 1 : -1), 0, most_tickets());
    show_choice();
}

void Story_MissionStarterHandler::show_choice() const {
    // Without tickets the battle is played once and still costs energy, so 0 counts as 1 here.
    // From 47 energy at a cost of 10, both 0 and 1 tickets show 37, and 3 tickets show 17.
    const int energy_left = user().Battery - cost() * std::max(tickets_, 1);
    txt_Battery_use.set_text(fmt::format("{} / {}", energy_left, user().Max_battery));
    txt_Tickets_use.set_text(tickets_);
    txt_Tickets_count.set_text(user().item_count(tables::skip_ticket_item) - tickets_);
}

void Story_MissionStarterHandler::start_battles() {
    if (tickets_ == 0) {
        start_normal();
    } else {
        run(skipBattles());
    }
}

void Story_MissionStarterHandler::start_normal() const {
    close_mission();
    battle_load().save_missiondetails(mission_->id, tables::difficulties[difficulty_]);
    user().spend_energy(cost());
    scenes().Jump_To_Battle_Scene();
}

Routine Story_MissionStarterHandler::skipBattles() {
    const std::string link = fill(ApiLinks::SkipBattle, {{"Count", tickets_},
                                                         {"Type", "story"},
                                                         {"MissionID", mission_->id},
                                                         {"MissionTyp", tables::difficulties[difficulty_]}});
    const Reply reply = co_await ask_server(link);
    // The tickets spent and the energy; the reward screen adds the coins and diamonds that it shows.
    if (!accept(reply, holding::items | holding::energy)) {
        // After a refused reply the scene does not change, and the panel and the chosen count stay
        // as they were.
        co_return;
    }
    const protocol::BattleInfo& info = reply->battledata.battle_info;
    // Filled as if the battle had been fought and won, and before the jump, since the rewards
    // scene follows without a battle. A profile that is not a number becomes 0.
    Battle_Load& battle = battle_load();
    battle.gameTyp = "story";
    battle.Result = "Win";
    battle.player_Name = decoded(info.player_name);
    battle.enemy_Name = decoded(info.enemy_name);
    battle.player_profil = support::parse_int(info.player_profil).value_or(0);
    battle.enemy_profil = support::parse_int(info.enemy_profil).value_or(0);
    battle.Items = reply->battledata.reward.items;
    battle.Levelups = reply->battledata.reward.levelup;
    scenes().Jump_To_Rewards();
}

ENGINE_COMPONENT(Story_MissionStarterHandler, pnl_energyPanel, spipPanel, Panel_loading, txt_Battery_use,
                 txt_Tickets_use, txt_Tickets_count, change_ticketcount, start_battles, close_mission);

} // namespace client
