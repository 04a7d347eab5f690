#pragma once

#include "journeys/harness/battle_driver.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "server/progression/periods.h"

// Steps that the journeys of the arena, the events and the tasks share.
namespace journey::progression {

using server::Account;

/// A player whom autoplay carries through the first battles of every mode. `edit` finds the week begun.
inline void prepare(
    Player& player, const std::function<void(Account&)>& edit = [](Account&) {}) {
    player.with_account();
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        Account& account = call.account();
        account.level = 10;
        for (server::Unit& unit : account.units) {
            unit.card_lvl = call.tables.cards.at(unit.card_id).top_level();
        }
        server::today(call, account);
        server::this_week(call, account);
        edit(account);
    });
}

/// Leaves each piece of the running battle's opponent one health.
inline void weaken_opponent(Player& player) {
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        server::SoloBattle battle = call.store.find<server::SoloBattle>(call.user_id()).value();
        for (server::Soldier& soldier : battle.record.enemy.soldiers) {
            soldier = {.unit = soldier.unit, .health = 1};
        }
        call.store.save(call.user_id(), battle);
    });
}

/// `weakened` for a battle that the player's deck would lose.
inline void fight_and_return(Player& player, const std::string& scene, bool weakened = false) {
    BattleDriver battle(player);
    if (weakened) {
        player.wait_for_scene(player.options.battle_scene);
        battle.wait_for_turn();
        weaken_opponent(player);
    }
    battle.autoplay_to_reward();
    EXPECT_EQ(battle_load().Result, "Win");
    battle.leave_reward();
    player.wait_for_scene(scene);
}

inline void enter_from_hub(Player& player, const std::string& button, const std::string& scene) {
    player.start_at_hub();
    player.tap(button);
    player.wait_for_scene(scene);
}

inline Object cell(Player& player, const std::string& list, int row) {
    return player.wait_for(list).get<RecyclingList>().cell_at(row);
}

inline bool fight_is_open(Player& player) {
    player.frame();
    return player.wait_for("btn_Fight").get<Button>().enabled;
}

} // namespace journey::progression
