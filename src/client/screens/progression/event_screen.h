#pragma once

#include "client/core/screen.h"

namespace client {

/// What the arena and the three events share, with the template "event_frame": the status request behind the
/// closed wall, the countdown, the ranking, the information page and the gate on the fight button.
class EventScreen : public Component {
public:
    void show_eventHighscore() const;
    void hide_EventHighscore() const { eventHighscore.hide(); }
    void show_event_info() const;

    Object eventHighscore, event_end;
    Ref<Button> btn_Fight;

protected:
    /// Opens the wall whatever the answer is, and reports a refusal.
    Task<Reply> getStatus(protocol::Endpoint request);

    /// Counts down to the end of that day.
    Routine DashbordTimer(std::string last_day);

    /// Whether the player can pay for a battle. The fight button is disabled until then.
    virtual bool can_fight() const = 0;

private:
    void on_frame() override;

    std::string event_info_link_;
};

/// The number of the map in a name like "Arena_Planet_4_BattleField".
std::optional<int> map_number(const std::string& background);

Picture arena_planet(int number);

/// The card that a reply names by its id. Pictures are named by that text, so an id written otherwise ("05"
/// for 5) names none.
std::optional<int> card_named(const std::string& card_id);

} // namespace client
