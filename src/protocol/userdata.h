#pragma once

#include "protocol/piece.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One owned card.
struct PlayerObj {
    int unit_id = 0; ///< This copy.
    int card_id = 0;
    int card_lvl = 0;
    int rarity = 0; ///< 1 "Common" to 5 "Mythic".

    bool operator==(const PlayerObj&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerObj, (), (unit_id, card_id, card_lvl, rarity))

/// Sums over a deck's cards.
struct TeamValue {
    int Attack = 0;
    int Health = 0;
    int Energy = 0;

    bool operator==(const TeamValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamValue, (), (Attack, Health, Energy))

/// One of a deck's leading skills, with the number of its cards that have it.
struct TeamSkill {
    std::string type;
    std::string value;

    bool operator==(const TeamSkill&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamSkill, (), (type, value))

/// One saved deck.
struct TeamInfo {
    std::string Name; ///< Base64.
    protocol::TeamValue TeamValue;
    std::vector<protocol::TeamSkill> TeamSkill;
    protocol::Team Team;

    bool operator==(const TeamInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamInfo, (), (Name, TeamValue, TeamSkill, Team))

/// A card that the user has owned at some time.
struct PlayerArchiv {
    std::string id;

    bool operator==(const PlayerArchiv&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerArchiv, (), (id))

/// An owned UFO.
struct UfoArchiv {
    int id = 0;

    bool operator==(const UfoArchiv&) const = default;
};
BOOST_DESCRIBE_STRUCT(UfoArchiv, (), (id))

/// A one-time shop offer that has been bought.
struct ShopStatistik {
    int id = 0;

    bool operator==(const ShopStatistik&) const = default;
};
BOOST_DESCRIBE_STRUCT(ShopStatistik, (), (id))

/// A stack of `value` items of the kind `id`.
struct Items {
    int id = 0;
    int value = 0;

    bool operator==(const Items&) const = default;
};
BOOST_DESCRIBE_STRUCT(Items, (), (id, value))

/// One inbox entry.
struct Presents {
    int id = 0;
    int rank = 0;       ///< The place reached, for an event's message.
    bool check = false; ///< Already claimed.
    std::string typ;    ///< "event" or "admin".

    bool operator==(const Presents&) const = default;
};
BOOST_DESCRIBE_STRUCT(Presents, (), (id, rank, check, typ))

/// A running fusion.
struct Task {
    int task_id = 0;     ///< The slot, 1 or 2.
    double task_end = 0; ///< Seconds since 1970, UTC.
    PlayerObj task_p1;
    PlayerObj task_p2;

    bool operator==(const Task&) const = default;
};
BOOST_DESCRIBE_STRUCT(Task, (), (task_id, task_end, task_p1, task_p2))

/// The state of one card in the shop box.
struct BoxInfoStep {
    std::string id;
    int step = 0;

    bool operator==(const BoxInfoStep&) const = default;
};
BOOST_DESCRIBE_STRUCT(BoxInfoStep, (), (id, step))

/// The difficulties on which a mission has been won.
struct FinnishedStory {
    bool normal = false;
    bool hard = false;
    bool veryhard = false;
    bool extreme = false;

    bool operator==(const FinnishedStory&) const = default;
};
BOOST_DESCRIBE_STRUCT(FinnishedStory, (), (normal, hard, veryhard, extreme))

/// A finished story mission.
struct StoryFinnished {
    int mission = 0;
    FinnishedStory level;

    bool operator==(const StoryFinnished&) const = default;
};
BOOST_DESCRIBE_STRUCT(StoryFinnished, (), (mission, level))

/// The account, as every accepted reply carries it.
struct Userdata {
    int user_playercap = 0; ///< The most cards the user may own.
    std::string user_id;
    std::string user_premium; ///< When the premium pass ends; all zeros without one.
    bool user_gametutorial = false;
    std::string user_nickname; ///< Base64.
    int user_gold = 0;
    std::string clan_name; ///< Base64; empty without a clan.
    int clan_id = 0;
    std::string user_email; ///< Hash of the linked e-mail address; empty without a link.
    std::string user_fbid;
    int user_diamand = 0;
    std::string user_apple;
    int user_battery = 0; ///< Energy.
    int user_eventpoints = 0;
    int user_rune = 0;
    int user_clan_invite = 0;          ///< The clan that the user has asked to join; 0 for none.
    std::string user_clan_invite_name; ///< Base64.
    std::vector<StoryFinnished> user_story_finnished;
    std::vector<Items> user_item_inventory;
    std::vector<Task> user_task;
    std::vector<Presents> user_player_presents;
    int user_arena_energy = 0;     ///< Arena tickets.
    std::string user_arena_task;   ///< When the tickets are full again, UTC.
    std::string user_battery_task; ///< When the energy is full again, UTC.
    TeamInfo user_team_1;
    TeamInfo user_team_2;
    TeamInfo user_team_3;
    int user_team_selected = 0;
    std::vector<PlayerObj> user_player_inventory;
    std::string user_profil; ///< The avatar's card id.
    int user_ufo = 0;
    std::vector<PlayerArchiv> user_player_archiv;
    std::vector<UfoArchiv> user_ufo_archiv;
    int user_arena_rank = 0;
    std::string user_key; ///< The API key; sent only when an account is created or restored.
    int user_lvl = 0;
    int user_exp = 0;
    int user_uexp = 0; ///< Experience needed for the next level.
    int user_battery_max = 0;
    std::vector<BoxInfoStep> user_shopbox_info;
    std::vector<ShopStatistik> user_shop_buyed;

    /// Deck 1, 2 or 3.
    TeamInfo& team(int number) { return number == 3 ? user_team_3 : number == 2 ? user_team_2 : user_team_1; }
    const TeamInfo& team(int number) const {
        return number == 3 ? user_team_3 : number == 2 ? user_team_2 : user_team_1;
    }

    bool operator==(const Userdata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Userdata, (),
                      (user_playercap, user_id, user_premium, user_gametutorial, user_nickname, user_gold,
                       clan_name, clan_id, user_email, user_fbid, user_diamand, user_apple, user_battery,
                       user_eventpoints, user_rune, user_clan_invite, user_clan_invite_name,
                       user_story_finnished, user_item_inventory, user_task, user_player_presents,
                       user_arena_energy, user_arena_task, user_battery_task, user_team_1, user_team_2,
                       user_team_3, user_team_selected, user_player_inventory, user_profil, user_ufo,
                       user_player_archiv, user_ufo_archiv, user_arena_rank, user_key, user_lvl, user_exp,
                       user_uexp, user_battery_max, user_shopbox_info, user_shop_buyed))

} // namespace protocol
