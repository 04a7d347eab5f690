#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

Picture clan_planet(int number);

/// How long ago a member last played; nothing when the time cannot be read.
std::optional<std::chrono::seconds> time_away(const protocol::ClanData& member);

/// The row of a player, be it a member or an applicant.
class ClanPersonView : public Component {
public:
    void SetData(const protocol::ClanData& new_person);

    Object clanUsername, clanlvl, clanUserProfil;
    protocol::ClanData person;
};

/// A member's row, which adds the last activity and the leader's remove button.
class ScrollerClanUserView : public Component {
public:
    void SetData(const protocol::ClanData& member) const;

    Object clanUserActivityTime, KickButton, leader_crown;
};

/// A clan that can be joined.
class ScrollerClansView : public Component {
public:
    void SetData(const protocol::Clans& clan);

    Object theclanName, theClanMembers, theClanplanet;
    std::string clanId;

private:
    std::string members_template_;
};

class ScrollerClanUserController : public ScrollerController<protocol::ClanData, ScrollerClanUserView> {};
class HomeScreen_ClanInviteScrollerController
    : public ScrollerController<protocol::ClanData, ClanPersonView> {};
class ScrollerClansController : public ScrollerController<protocol::Clans, ScrollerClansView> {};

} // namespace client
