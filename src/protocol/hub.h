#pragma once

#include "protocol/numbered.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One day's gift: `val` of the item `id`.
struct LoginMonthBonusItem {
    int id = 0;
    int val = 0;

    bool operator==(const LoginMonthBonusItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(LoginMonthBonusItem, (), (id, val))

/// The calendar, `bonus[1]` to `bonus[28]`.
using LoginMonthBonus = Numbered<LoginMonthBonusItem, "d", 1, 28>;

/// The state of the login calendar.
struct LoginBonus {
    std::vector<int> state; ///< The days already claimed.
    LoginMonthBonus bonus;
    bool login_checked = false; ///< The calendar is to be shown.

    bool operator==(const LoginBonus&) const = default;
};
BOOST_DESCRIBE_STRUCT(LoginBonus, (), (state, bonus, login_checked))

/// Counters of the player's battles.
struct UserStatistik {
    int win = 0;
    int lose = 0;
    int queen = 0;
    int rook = 0;
    int pawn = 0;
    int bishop = 0;
    int king = 0;
    int knight = 0;
    int bomb = 0;
    int heal = 0;
    int bow = 0;
    int punch = 0;
    int poison = 0;
    int motivation = 0;
    int energydrink = 0;
    int shield = 0;
    int energykill = 0;
    int statusheal = 0;
    int thunderfore = 0;
    int downgrade = 0;
    int fireblast = 0;
    int poisonshots = 0;
    int groupprotect = 0;
    int rochade = 0;

    bool operator==(const UserStatistik&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserStatistik, (),
                      (win, lose, queen, rook, pawn, bishop, king, knight, bomb, heal, bow, punch, poison,
                       motivation, energydrink, shield, energykill, statusheal, thunderfore, downgrade,
                       fireblast, poisonshots, groupprotect, rochade))

/// The "new" marks of the hub.
struct Activities {
    bool activities_fusion = false;
    bool activities_news = false;
    bool activities_messages = false;
    bool activities_tasks = false;
    bool activities_ads = false;

    bool operator==(const Activities&) const = default;
};
BOOST_DESCRIBE_STRUCT(Activities, (),
                      (activities_fusion, activities_news, activities_messages, activities_tasks,
                       activities_ads))

/// The level reached by watching ads, and when it ends (UTC).
struct AdData {
    int ad_lvl = 0;
    std::string ad_end;

    bool operator==(const AdData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AdData, (), (ad_lvl, ad_end))

/// One announcement; its titles and its link are Base64.
struct GameNews {
    int news_id = 0;
    std::string news_de;
    std::string news_en;
    std::string news_es;
    std::string news_fr;
    std::string news_it;
    std::string news_pt;
    std::string news_url;
    std::string news_date;
    std::string news_typ;

    bool operator==(const GameNews&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameNews, (),
                      (news_id, news_de, news_en, news_es, news_fr, news_it, news_pt, news_url, news_date,
                       news_typ))

/// A member of a clan, or an applicant.
struct ClanData {
    std::string user_id;
    std::string user_nickname; ///< Base64.
    std::string user_lvl;
    std::string user_profil;
    std::string user_activity_time;

    bool operator==(const ClanData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClanData, (), (user_id, user_nickname, user_lvl, user_profil, user_activity_time))

/// The user's clan.
struct ClanInfo {
    std::string clan_lead; ///< The leader's user id.
    int clan_icon = 0;
    std::string clan_desc;   ///< Base64.
    std::string clan_status; ///< "1" open, "2" on request, "3" closed.
    std::vector<ClanData> clan_user;
    std::vector<ClanData> clan_invite_users;

    bool operator==(const ClanInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClanInfo, (),
                      (clan_lead, clan_icon, clan_desc, clan_status, clan_user, clan_invite_users))

/// A clan offered for joining or found by a search.
struct Clans {
    std::string clan_name; ///< Base64.
    std::string clan_id;
    std::string clan_usercount;
    std::string clan_icon;

    bool operator==(const Clans&) const = default;
};
BOOST_DESCRIBE_STRUCT(Clans, (), (clan_name, clan_id, clan_usercount, clan_icon))

} // namespace protocol
