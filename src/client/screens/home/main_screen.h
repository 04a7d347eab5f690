#pragma once

#include "client/core/screen.h"

namespace client {

/// The hub that every screen returns to. Where its buttons lead is written in the scene.
class MainScreen : public Component {
public:
    void open_close_battleTypes(bool status) { _BattleTypes.set_active(status); }
    void open_close_statistik() { statistik.set_active(!statistik.active()); }

    /// Draws the player's name, level, UFO and clan again.
    void setup_user_info() const;
    void reload_ufo_info() const;

    Object _PremiumPass, _EventStep, _EventStaffel, _EventFILLER;
    Object _UserInfo, _Ufo, _UfoBonus, _ClanPlanet;
    Object _mark_ad, _mark_fusion, _mark_news, _mark_task, _mark_present;
    Object _BattleTypes, _Lock_Arena, _Lock_Online;
    Object statistik, wins, lose;

private:
    void on_start() override;

    void setup_premium_pass() const;
    void setup_event_buttons() const;
    Routine GetHomescreenStatus();
    Routine DashbordTimer();
};

} // namespace client
