/*
 * Adds to the shared hub an idle event display, a battle type panel and a panel of wins and
 * losses. The event is read from the account on start, while both counts arrive with the status
 * reply, so until one is accepted their texts stay as they are.
 */
#include "client/screens/home/hub.h"

namespace client {

namespace {

/// The hub that every screen returns to. Where its buttons lead is written in the scene.
class MainScreen : public Hub {
public:
    void open_close_battleTypes(bool status) { _BattleTypes.set_active(status); }
    void open_close_statistik() { statistik.set_active(!statistik.active()); }

    Object _EventFILLER, _BattleTypes;
    Object statistik, wins, lose;

private:
    void on_start() override {
        // Needed in the override, since it draws the shared parts and starts the request that ends
        // in on_status.
        Hub::on_start();
        _EventFILLER.set_active(user().IdleEvent.online_event_running);
    }

    void on_status(const Reply& reply) override {
        wins.set_text(reply->user_statistik.win);
        lose.set_text(reply->user_statistik.lose);
    }
};

ENGINE_COMPONENT(MainScreen, _PremiumPass, _EventStep, _EventStaffel, _EventFILLER, _UserInfo, _Ufo,
                 _UfoBonus, _ClanPlanet, _mark_ad, _mark_fusion, _mark_news, _mark_task, _mark_present,
                 _BattleTypes, _Lock_Arena, _Lock_Online, statistik, wins, lose, reload_ufo_info,
                 open_close_battleTypes, open_close_statistik);

} // namespace

} // namespace client
