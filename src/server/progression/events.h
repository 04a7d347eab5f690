#pragma once

#include "server/battle/solo_battle.h"
#include "server/progression/periods.h"

namespace server {

/// The opponent of an event's next battle, and what the player gets on top of the usual army.
struct Encounter {
    Army rival;
    int strength = 1;
    std::string background;
    std::vector<protocol::EventBonus> bonuses;
};

/// What tells one weekly event from the others; events.cpp does all that they share.
struct Event {
    /// The `reward_typ` of its battles, which also names its ranking.
    const char* kind;
    protocol::Endpoint status_request;
    const char* info_page;
    /// Adds to a status in which `event_points` and `event_scorepoints` already hold the week's score.
    void (*describe)(Call&, const WeekProgress&, protocol::EventData&);
    /// Takes the price of the next battle, or refuses.
    Encounter (*enter)(Call&, const WeekProgress&);
    /// Moves on after a win. Stage points and idle points among the rewards go to the ranking.
    RewardList (*advance)(Call&, WeekProgress&);
};

extern const Event stage_event, idle_event, relay_event;

/// Puts the event's status into the reply.
void show_status(Call& call, const Event& event);

/// The picture of a map, from 1 to 17. The game reads the map's number out of this name.
std::string map_background(int map);

inline constexpr int event_finished = 3303;

} // namespace server
