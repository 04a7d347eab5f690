#pragma once

#include "protocol/battledata.h"
#include "protocol/competition.h"
#include "protocol/hub.h"
#include "protocol/mission_tasks.h"
#include "protocol/updatedata.h"
#include "protocol/userdata.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// `Data::Authentication` of a request that the server carried out.
inline constexpr const char* accepted = "accepted";

/// The two values of `Error::info` that stop the game: maintenance and a locked account.
inline constexpr const char* in_maintenance = "SERVICE";
inline constexpr const char* account_locked = "LOCKED";

/// Why a request was refused.
struct Error {
    std::string info;
    int id = 0; ///< The same as a text of the language table.

    bool operator==(const Error&) const = default;
};
BOOST_DESCRIBE_STRUCT(Error, (), (info, id))

/// The server's clock and the two app versions that it accepts.
struct ServiceData {
    std::string game_time;
    std::string game_version;
    std::string game_version_test;

    bool operator==(const ServiceData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServiceData, (), (game_time, game_version, game_version_test))

/// What a purchase yielded.
struct Shopdata {
    std::string typ;
    int item = 0;

    bool operator==(const Shopdata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Shopdata, (), (typ, item))

/// The diamonds it costs to finish a fusion at once.
struct Fusiondata {
    int fusion_price = 0;

    bool operator==(const Fusiondata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Fusiondata, (), (fusion_price))

/// All sections of a reply. Each request fills only those that concern it.
struct Data {
    std::string Authentication;
    LoginBonus loginbonus;
    Shopdata shopdata;
    Online online;
    Userdata userdata;
    UserStatistik user_statistik;
    Battledata battledata;
    Fusiondata fusion;
    Updatedata updatedata;
    Arenadata arenadata;
    ClanInfo clan;
    std::vector<Clans> clans_prefered;
    std::vector<PlayerObj> new_units;
    Error error;
    AdData ad_data;
    MissionTask mission_tasks;
    Activities activities;
    EventData eventdata;
    TimeEvents timeevent;
    OnlineEvents online_event;
    OnlineEvents idle_event;
    std::vector<GameNews> game_news;

    /// Sections that a request did not fill are left out of the JSON text.
    static constexpr bool omits_empty_members = true;

    bool operator==(const Data&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data, (),
                      (Authentication, loginbonus, shopdata, online, userdata, user_statistik, battledata,
                       fusion, updatedata, arenadata, clan, clans_prefered, new_units, error, ad_data,
                       mission_tasks, activities, eventdata, timeevent, online_event, idle_event, game_news))

/// A whole reply of the server.
struct RootObject {
    Data data;
    ServiceData service;

    bool accepted() const { return data.Authentication == protocol::accepted; }

    bool operator==(const RootObject&) const = default;
};
BOOST_DESCRIBE_STRUCT(RootObject, (), (data, service))

} // namespace protocol
