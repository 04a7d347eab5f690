/*
 * Lists the scenes that benchmarks visit with the way into each, and fills a player's collection.
 * A scene without a way of its own is started directly by name; others first set state that the
 * game shares, or play until the scene appears. Entering runs only the way in: touching and
 * settling are left to the caller.
 */
#include "every_scene.h"

#include "client/screens/story/story_rows.h"
#include "journeys/harness/battle_driver.h"
#include "server/account/belongings.h"
#include "server/core/call.h"

namespace bench {

using namespace journey;

namespace {

// Does nothing, yet has to be given: with an empty `reach`, enter would start the player at the
// scene by name.
void stay(Player&) {}

void straight_into(Player& player, const std::string& scene, const std::function<void()>& prepare = {}) {
    player.start_at(scene, prepare);
}

void into_battle(Player& player, const std::string& scene) {
    straight_into(player, scene, [] { battle_load().save_missiondetails(101, "normal"); });
}

/// At rest, a battle waits for the player's move, once its pieces stand on the board.
void wait_for_turn(Player& player) {
    BattleDriver(player).wait_for_turn();
}

} // namespace

const std::vector<Scene>& every_scene() {
    static const std::vector<Scene> scenes = {
        {"Arena"},
        {"Banned"},
        {"Clan"},
        {"Event"},
        {"EventIdle"},
        {"EventStaffel"},
        {"Fusion"},
        {"GameStart_Loading", {}, stay},
        {"GameStart_Userdata"},
        {"HomeScreen"},
        {"Inventar"},
        {"Laden"},
        {"MainScreen"},
        {"Online"},
        {"PlayerDatabase"},
        {"PlayerEditor",
         [](Player& player) {
             // Copied out here, so that the lambda holds a plain number and no reference into the
             // account. The player must own at least one unit.
             const int unit = player.account().units.back().unit_id;
             straight_into(player, "PlayerEditor", [unit] { cards().Player_edit_key = unit; });
         }},
        {"PlayerPull",
         [](Player& player) {
             constexpr int recruit_pack = 1;
             straight_into(player, "Laden");
             for (const Object& name : player.find_all("txt_BoxName")) {
                 // The boxes share one object name, so the pack is told by its translated title,
                 // and the button is taken from the same parent.
                 if (name.text() == tr(content().shop.at(recruit_pack).des)) {
                     player.tap(name.parent()["btn_buy"]);
                 }
             }
             player.tap("btn_confirm");
             player.wait_for_scene("PlayerPull");
         },
         [](Player& player) { player.tap("fastButton"); },
         [](Player& player) { player.wait_for("Finished"); }},
        {"PlayerSell"},
        {"Reward",
         [](Player& player) {
             BattleDriver battle(player);
             battle.start_mission(101, 2);
             battle.autoplay_to_reward();
         }},
        {"Service"},
        {"Settings"},
        {"StoryController",
         [](Player& player) {
             straight_into(player, "StoryController", [] { Story_Load::GetInstance().mission = 100; });
         }},
        {"StoryMissionen"},
        {"TaskMissions"},
        {.name = "Tavrinel", .reach = [](Player& player) { into_battle(player, "Tavrinel"); }, .settle = wait_for_turn},
        {.name = "Tavrinel3D",
         .reach = [](Player& player) { into_battle(player, "Tavrinel3D"); },
         .settle = wait_for_turn},
        {"TeamEdit"},
        {"TeamEditor"},
    };
    return scenes;
}

void enter(Player& player, const Scene& scene) {
    scene.reach ? scene.reach(player) : straight_into(player, scene.name);
}

void own_cards(Player& player, int count) {
    player.with_account().server.run_as(player.credentials.user_id, [count](server::Call& call) {
        server::Account& account = call.account();
        account.gold = account.diamonds = 100000;
        // Leaves room for 100 more than asked, 120 for a count of 20, and never lowers a higher
        // cap.
        account.card_cap = std::max(account.card_cap, count + 100);
        // Cards already owned count too, so a full collection gets none; `i` only varies what is
        // given. The pair of numbers runs from 1, 1 to 48, 5 and repeats after 240 cards, as 48
        // and 5 share no factor.
        for (int i = 0; std::ssize(account.units) < count; ++i) {
            server::give_card(account, call.tables, 1 + i % 48, 1 + i % 5);
        }
    });
}

} // namespace bench
