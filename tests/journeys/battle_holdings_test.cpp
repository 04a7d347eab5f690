// What the battle scene takes into the account on the device from its replies: a story battle's start its energy,
// an arena battle's start its tickets, and a quit nothing.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

struct OnDevice {
    int gold, diamonds, battery, tickets;

    static OnDevice now() { return {user().Gold, user().Diamand, user().Battery, user().User_arena_energy}; }
    bool operator==(const OnDevice&) const = default;
};

/// Writes an account unlike the one on the device into the reply.
void change_account(protocol::RootObject& reply) {
    protocol::Userdata& account = reply.data.userdata;
    account.user_gold = user().Gold + 1000;
    account.user_diamand = user().Diamand + 10;
    account.user_battery = 3;
    account.user_arena_energy = 1;
}

struct Start {
    std::string endpoint;
    std::function<void()> prepare;
    bool energy, tickets;
};

} // namespace

TEST(BattleHoldings, AStartTakesItsOwnCurrencyAndAQuitNothing) {
    const Start starts[] = {
        {"startBattle", [] { battle_load().save_missiondetails(101, "normal"); }, true, false},
        {"startArenaBattle", [] { battle_load().save_arenaDetails(false); }, false, true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.endpoint);
        Player player;
        player.with_account([](server::Account& account) { account.level = 8; });
        player.preferences.set_int("Animation", 2);
        BattleDriver battle(player);
        battle.skip_lessons();
        player.start_at_hub();
        OnDevice expected = OnDevice::now();
        player.network.edit_reply(start.endpoint, change_account);
        player.start_at(player.options.battle_scene, start.prepare);
        battle.wait_for_turn();
        expected.battery = start.energy ? 3 : expected.battery;
        expected.tickets = start.tickets ? 1 : expected.tickets;
        EXPECT_EQ(OnDevice::now(), expected);

        player.network.edit_reply("endMatch", change_account);
        player.tap("btn_quit");
        player.tap("btn_yes");
        player.wait_for("anim_lose");
        EXPECT_EQ(OnDevice::now(), expected);
    }
}
