#include <gtest/gtest.h>

#include "client/widgets/card_tile.h"
#include "journeys/shop_steps.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "support/crypto.h"

using namespace journey;
using namespace journey::shop;

namespace {

/// One part of the account, as a reply writes it.
struct Part {
    const char* name;
    Holdings holding;
    std::function<void(protocol::Userdata& to, const protocol::Userdata& from)> copy;
};

std::vector<Part> parts() {
    std::vector<Part> all{
        {"gold", holding::gold, [](auto& to, const auto& from) { to.user_gold = from.user_gold; }},
        {"diamonds", holding::diamonds,
         [](auto& to, const auto& from) { to.user_diamand = from.user_diamand; }},
        {"runes", holding::runes, [](auto& to, const auto& from) { to.user_rune = from.user_rune; }},
        {"event points", holding::event_points,
         [](auto& to, const auto& from) { to.user_eventpoints = from.user_eventpoints; }},
        {"energy", holding::energy, [](auto& to, const auto& from) { to.user_battery = from.user_battery; }},
        {"tickets", holding::tickets,
         [](auto& to, const auto& from) { to.user_arena_energy = from.user_arena_energy; }},
        {"level", holding::level, [](auto& to, const auto& from) { to.user_lvl = from.user_lvl; }},
        {"arena rank", holding::arena_rank,
         [](auto& to, const auto& from) { to.user_arena_rank = from.user_arena_rank; }},
        {"cards", holding::cards,
         [](auto& to, const auto& from) { to.user_player_inventory = from.user_player_inventory; }},
        {"card archive", holding::card_archive,
         [](auto& to, const auto& from) { to.user_player_archiv = from.user_player_archiv; }},
        {"card cap", holding::card_cap,
         [](auto& to, const auto& from) { to.user_playercap = from.user_playercap; }},
        {"items", holding::items,
         [](auto& to, const auto& from) { to.user_item_inventory = from.user_item_inventory; }},
        {"fusions", holding::fusions, [](auto& to, const auto& from) { to.user_task = from.user_task; }},
        {"active deck", holding::active_deck,
         [](auto& to, const auto& from) { to.user_team_selected = from.user_team_selected; }},
    };
    for (const int number : {1, 2, 3}) {
        all.push_back({number == 1   ? "deck 1"
                       : number == 2 ? "deck 2"
                                     : "deck 3",
                       holding::deck(number),
                       [number](auto& to, const auto& from) { to.team(number) = from.team(number); }});
    }
    return all;
}

/// What the client holds, written as a reply writes it.
protocol::Userdata held() {
    const GameStart_UserInit& state = user();
    protocol::Userdata account;
    account.user_gold = state.Gold;
    account.user_diamand = state.Diamand;
    account.user_rune = state.Rune;
    account.user_eventpoints = state.User_eventpoints;
    account.user_battery = state.Battery;
    account.user_arena_energy = state.User_arena_energy;
    account.user_lvl = state.Userlvl;
    account.user_arena_rank = state.ArenaRank;
    account.user_player_inventory = state.Player_inventory;
    account.user_player_archiv = state.Player_archiv;
    account.user_playercap = state.User_playercap;
    account.user_item_inventory = state.User_item_inventory;
    account.user_task = state.Usertasks;
    account.user_team_selected = state.Team_selected;
    for (const int number : {1, 2, 3}) {
        account.team(number) = state.team(number);
        account.team(number).Name = support::base64_encode(state.team(number).Name);
    }
    return account;
}

/// Makes every part of the account in a reply unlike what the client holds.
void unlike_the_client(protocol::Userdata& account) {
    account.user_gold += 1001;
    account.user_diamand += 102;
    account.user_rune += 103;
    account.user_eventpoints += 104;
    account.user_battery += 5;
    account.user_arena_energy += 6;
    account.user_lvl += 1;
    account.user_arena_rank = account.user_arena_rank % 16 + 1;
    account.user_playercap += 7;
    account.user_player_inventory.push_back({.unit_id = 999999, .card_id = 13, .card_lvl = 2, .rarity = 1});
    account.user_player_archiv.push_back({"77"});
    account.user_item_inventory.push_back({15, 9});
    account.user_team_selected = held().user_team_selected % 3 + 1;
    for (const int number : {1, 2, 3}) {
        account.team(number).Name = support::base64_encode("Elsewhere " + std::to_string(number));
    }
}

Object cell_of(Player& player, int index) {
    const Object list = player.sees("scroller") ? player.find("scroller") : player.find("myScroller");
    return list.get<RecyclingList>().cell_at(index);
}

int give(Player& player, int card, int level) {
    int unit_id = 0;
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        unit_id = server::give_card(call.account(), call.tables, card, level).unit_id;
    });
    return unit_id;
}

/// The card that the detail opens on.
int card_to_upgrade = 0;

struct Case {
    const char* what;
    const char* request;
    Holdings takes;
    /// Readies the account, and gives the scene to start at.
    std::function<std::string(Player&)> prepare;
    /// Sends the request, unless the scene's start does.
    std::function<void(Player&)> act;
};

const std::vector<Case> cases{
    {"a pack from the shop", "buyShopItem",
     holding::gold | holding::diamonds | holding::cards | holding::card_archive,
     [](Player& player) {
         with_money(player, 5000, 1000);
         return "Laden";
     },
     [](Player& player) {
         buy(player, recruit_pack);
         player.wait_for_scene("PlayerPull");
     }},
    {"coins", "buyShopItem", holding::gold | holding::diamonds,
     [](Player& player) {
         with_money(player, 5000, 1000);
         return "Laden";
     },
     [](Player& player) {
         player.tap("right");
         player.tap("right");
         buy(player, stack_of_gold);
     }},
    {"the energy cell in the bag", "activateItem", holding::items | holding::energy | holding::tickets,
     [](Player& player) {
         player.with_account([](server::Account& account) { account.items = {{13, 2}}; });
         return "Inventar";
     },
     [](Player& player) {
         player.tap(item(player, 13));
         player.tap("btnActivate");
         player.wait(0.5f);
     }},
    {"a pack in the bag", "activateItem", holding::items | holding::cards | holding::card_archive,
     [](Player& player) {
         player.with_account([](server::Account& account) { account.items = {{1, 2}}; });
         return "Inventar";
     },
     [](Player& player) {
         player.tap(item(player, 1));
         player.tap("btnActivate");
         player.wait_for_scene("PlayerPull");
     }},
    {"a sale", "recycleUnits", holding::runes | holding::cards,
     [](Player& player) {
         player.with_account();
         return "PlayerSell";
     },
     [](Player& player) {
         player.tap(cell_of(player, 5));
         player.tap("btn_Recycle");
         player.tap("btn_yes");
         player.wait(0.5f);
     }},
    {"an upgrade", "upgradeCard",
     holding::runes | holding::cards | holding::deck_1 | holding::deck_2 | holding::deck_3,
     [](Player& player) {
         card_to_upgrade =
             give(player.with_account([](server::Account& account) { account.runes = 25; }), 13, 1);
         return "PlayerEditor";
     },
     [](Player& player) {
         player.tap("_player_upgradeButton");
         player.tap("Button_LevelUpUse");
         player.wait(1);
     }},
    {"a finished fusion", "endFusion", holding::cards | holding::fusions,
     [](Player& player) {
         player.with_account();
         const int first = give(player, 13, 3), second = give(player, 13, 3);
         player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
             std::erase_if(call.account().units, [&](const server::Unit& unit) {
                 return unit.unit_id == first || unit.unit_id == second;
             });
             const double ended = static_cast<double>(player.now().time_since_epoch().count()) - 60;
             call.account().fusions = {{.task_id = 1,
                                        .task_end = ended,
                                        .task_p1 = {first, 13, 3, 1},
                                        .task_p2 = {second, 13, 3, 1}}};
         });
         return "Fusion";
     },
     [](Player& player) {
         player.tap("btn_collect_1");
         player.wait_for("fusion_1_empty");
     }},
    {"the arena's opponent", "getArenaTarget", holding::none, [](Player&) { return "Arena"; }, {}},
    {"the stages", "getEventStatus", holding::none, [](Player&) { return "Event"; }, {}},
    {"the expedition", "getIdleEventStatus", holding::none, [](Player&) { return "EventIdle"; }, {}},
    {"the relay", "getEventStaffelStatus", holding::none, [](Player&) { return "EventStaffel"; }, {}},
    {"the tasks", "getMissionsStatus", holding::none, [](Player&) { return "TaskMissions"; }, {}},
    {"a task's reward", "getMissionPrice",
     holding::items | holding::runes | holding::gold | holding::diamonds,
     [](Player& player) {
         player.with_account().server.run_as(player.credentials.user_id, [](server::Call& call) {
             call.happened(call.account(), {"win", "story", 5});
         });
         return "TaskMissions";
     },
     [](Player& player) {
         player.tap("taskFinishButton");
         player.wait_until("the reward", [&] { return !player.sees("taskFinishButton"); });
     }},
};

} // namespace

/// Each reply takes over what its request changes, and nothing else, however unlike the client's the rest of
/// the account in it is.
TEST(Replies, EachScreenTakesOverOnlyWhatItsRequestChanges) {
    for (const Case& request : cases) {
        SCOPED_TRACE(request.what);
        Player player;
        player.with_account();
        card_to_upgrade = 0;
        const std::string scene = request.prepare(player);
        protocol::Userdata before, sent;
        const auto edit = [&](protocol::RootObject& reply) {
            unlike_the_client(reply.data.userdata);
            sent = reply.data.userdata;
        };
        if (request.act) {
            player.start_at(scene, [] { cards().Player_edit_key = card_to_upgrade; });
            before = held();
            player.network.edit_reply(request.request, edit);
            request.act(player);
        } else {
            player.network.edit_reply(request.request, edit);
            player.start_at(scene, [&] { before = held(); });
            player.wait(0.5f);
        }
        ASSERT_EQ(player.network.count(request.request), 1);
        const protocol::Userdata after = held();
        for (const Part& part : parts()) {
            protocol::Userdata expected, actual;
            part.copy(expected, (request.takes & part.holding) != 0 ? sent : before);
            part.copy(actual, after);
            EXPECT_TRUE(actual == expected) << part.name;
        }
    }
}
