#pragma once

#include "client/core/screen.h"

namespace client {

/// What both hubs show: the player, the UFO, the level locks, the events, the premium pass and the "new"
/// marks.
class Hub : public Component {
public:
    void reload_ufo_info() const;

    Object _PremiumPass, _EventStep, _EventStaffel;
    Object _UserInfo, _Ufo, _UfoBonus, _ClanPlanet;
    Object _mark_ad, _mark_fusion, _mark_news, _mark_task, _mark_present;
    Object _Lock_Arena, _Lock_Online;

protected:
    void on_start() override;
    /// The server has said what is new.
    virtual void on_status(const Reply& /*reply*/) {}

private:
    void setup_premium_pass() const;
    void setup_event_buttons() const;
    void setup_user_info() const;
    Routine GetHomescreenStatus();
    Routine DashbordTimer();
};

} // namespace client
