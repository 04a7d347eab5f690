#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One ranking entry.
struct Highscore {
    std::string name; ///< Base64.
    std::string score;

    bool operator==(const Highscore&) const = default;
};
BOOST_DESCRIBE_STRUCT(Highscore, (), (name, score))

/// An online match, the league and its ranking. The host plays the pieces 1 to 16.
struct Online {
    int online_matchID = 0;
    int online_turn = 0; ///< The user to move; 0 once the match is over.
    int online_winner = 0;
    int online_quit = 0; ///< 1 when a player has quit.
    std::vector<Highscore> online_highscore;
    int online_userscore = 0;
    int online_userrank = 0;
    std::string online_status; ///< "search" until a match is found.
    std::string online_hostID;
    std::string online_hostClan; ///< Base64.
    std::string online_targetID;
    std::string online_targetClan; ///< Base64.
    std::string online_hostProfil;
    std::string online_targetProfil;
    int online_points = 0;
    int online_liga = 0;
    int online_liga_stage = 0;
    int online_liga_lose = 0;
    int online_liga_wins = 0;

    bool operator==(const Online&) const = default;
};
BOOST_DESCRIBE_STRUCT(Online, (),
                      (online_matchID, online_turn, online_winner, online_quit, online_highscore,
                       online_userscore, online_userrank, online_status, online_hostID, online_hostClan,
                       online_targetID, online_targetClan, online_hostProfil, online_targetProfil,
                       online_points, online_liga, online_liga_stage, online_liga_lose, online_liga_wins))

/// The arena: the next opponent, the points and the rankings.
struct Arenadata {
    std::string arena_typ;
    int arena_target_id = 0;
    std::string arena_target_icon;
    std::string arena_target_name;
    std::string arena_target_profil;
    int arena_points = 0;
    int arena_points_max = 0;
    int arena_points_win = 0;
    int arena_points_lost = 0;
    int arena_rank = 0;
    std::vector<Highscore> arena_highscore;
    std::vector<Highscore> arena_eventhighscore;
    int arena_userscore = 0;
    int arena_userrank = 0;
    int arena_eventrank = 0;
    int arena_eventscre = 0;
    std::string arena_event_end;

    bool operator==(const Arenadata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Arenadata, (),
                      (arena_typ, arena_target_id, arena_target_icon, arena_target_name, arena_target_profil,
                       arena_points, arena_points_max, arena_points_win, arena_points_lost, arena_rank,
                       arena_highscore, arena_eventhighscore, arena_userscore, arena_userrank,
                       arena_eventrank, arena_eventscre, arena_event_end))

/// Which of the three time events run.
struct TimeEvents {
    bool timeevent_stage = false;
    bool timeevent_rumble = false;
    bool timeevent_siege = false;

    bool operator==(const TimeEvents&) const = default;
};
BOOST_DESCRIBE_STRUCT(TimeEvents, (), (timeevent_stage, timeevent_rumble, timeevent_siege))

/// A running event, as the hubs announce it.
struct OnlineEvents {
    bool online_event_running = false;
    std::string online_event_img;
    std::string online_event_scene;
    std::string online_event_name;

    bool operator==(const OnlineEvents&) const = default;
};
BOOST_DESCRIBE_STRUCT(OnlineEvents, (),
                      (online_event_running, online_event_img, online_event_scene, online_event_name))

/// The total of one kind of the idle event's boosts, in percent.
struct IdleEventBoostDataComplete {
    std::string typ;
    int boost = 0;

    bool operator==(const IdleEventBoostDataComplete&) const = default;
};
BOOST_DESCRIBE_STRUCT(IdleEventBoostDataComplete, (), (typ, boost))

/// One upgradable card of the idle event.
struct IdleEventBoostDataPlayer {
    std::string id;
    std::string typ;
    int lvl = 0;
    int cost = 0;
    int boost = 0;

    bool operator==(const IdleEventBoostDataPlayer&) const = default;
};
BOOST_DESCRIBE_STRUCT(IdleEventBoostDataPlayer, (), (id, typ, lvl, cost, boost))

/// The state of the stage, relay or idle event.
struct EventData {
    std::string event_background_position;
    std::string event_background;
    std::string event_player;
    std::string event_end; ///< The last day, without a time.
    int event_try = 0;
    int event_points = 0;
    int event_stage = 0;
    int event_max_try = 0;
    std::string event_planet;
    std::vector<Highscore> event_highscore;
    int event_userrank = 0;
    int event_userscore = 0;
    std::string event_info; ///< Base64 of the information page's address.
    int event_scorepoints = 0;
    std::string event_player_boost;
    int event_player_boostval = 0;
    std::vector<IdleEventBoostDataComplete> event_idle_boostdata_complete;
    std::vector<IdleEventBoostDataPlayer> event_idle_boostdata_player;
    int event_stagechage_stepmax = 0;
    int event_stagechage_step = 0;

    bool operator==(const EventData&) const = default;
};
BOOST_DESCRIBE_STRUCT(EventData, (),
                      (event_background_position, event_background, event_player, event_end, event_try,
                       event_points, event_stage, event_max_try, event_planet, event_highscore,
                       event_userrank, event_userscore, event_info, event_scorepoints, event_player_boost,
                       event_player_boostval, event_idle_boostdata_complete, event_idle_boostdata_player,
                       event_stagechage_stepmax, event_stagechage_step))

} // namespace protocol
