#pragma once

#include "client/screens/story/story_rows.h"

namespace client {

/// Starts missions: a dialogue after its download, a battle through the panel that also offers skip tickets.
class Story_MissionStarterHandler : public Component {
public:
    Routine start_story(int mission_id);

    /// Opens the panel, or says that the energy does not suffice.
    void create_startpnl(const MissionScrollerData& row, size_t difficulty);
    /// True chooses one ticket more, false one less.
    void change_ticketcount(bool direction);
    void start_battles();
    void close_mission() const { pnl_energyPanel.hide(); }

    Object pnl_energyPanel, spipPanel, Panel_loading;
    Object txt_Battery_use, txt_Tickets_use, txt_Tickets_count;

private:
    int cost() const { return mission_->levels[difficulty_].energy; }
    /// As many as the player owns and has the energy for.
    int most_tickets() const;
    void show_choice() const;
    void start_normal() const;
    Routine skipBattles();
    Routine download_story(int mission_id);

    const tables::StoryMission* mission_ = nullptr;
    size_t difficulty_ = 0;
    int tickets_ = 0;
    bool downloading_ = false, story_ready_ = false;
};

} // namespace client
