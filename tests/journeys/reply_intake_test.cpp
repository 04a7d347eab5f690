/*
 * Runs a table of client requests, each with a fresh player, and checks which parts of the account
 * the client takes from the reply. For each case the account is readied on the server, the scene
 * is started, the client's holdings are noted, and the reply is rewritten so that its account
 * differs from the client's. Afterwards each part has to equal the rewritten reply if the case
 * lists it, and the noted holdings if not. The order matters: the holdings and the rewriting have
 * to be in place before the request under test is answered.
 */
#include <gtest/gtest.h>

#include "client/widgets/card_tile.h"
#include "journeys/account_parts.h"
#include "journeys/progression_steps.h"
#include "journeys/shop_steps.h"
#include "server/account/belongings.h"
#include "server/core/call.h"

using namespace journey;
using namespace journey::shop;
using namespace journey::intake;

namespace {

// Scenes name their list differently, so "scroller" is tried first and "myScroller" is the
// fallback.
Object cell_of(Player& player, int index) {
    const Object list = player.sees("scroller") ? player.find("scroller") : player.find("myScroller");
    return list.get<RecyclingList>().cell_at(index);
}

// Adds the card on the server under the player's own user id and returns its unit id, which leaves
// the lambda through the captured variable. The client is not told, so call it before the scene
// starts.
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
    // The request's name, used both to rewrite its reply and to count how often it was sent, so it
    // has to match exactly.
    const char* request;
    // A set of `holding` flags joined with `|`. Parts whose flag is missing are checked to have
    // stayed as they were, so a flag left out is a stricter test, not a skipped one.
    Holdings takes;
    /// Readies the account, and gives the scene to start at.
    std::function<std::string(Player&)> prepare;
    /// Sends the request, unless the scene's start does.
    std::function<void(Player&)> act;
    /// What leads up to the request in the scene, before the client's holdings are noted.
    std::function<void(Player&)> ready = {};
};

/// A fusion of two common cards in slot 1 that ends in `seconds`.
void fusing(Player& player, int seconds) {
    player.with_account();
    const int first = give(player, 13, 3), second = give(player, 13, 3);
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        // The two cards move into the fusion, so they leave the account's units; otherwise they
        // would be in both places at once.
        std::erase_if(call.account().units, [&](const server::Unit& unit) {
            return unit.unit_id == first || unit.unit_id == second;
        });
        // The end is reckoned from the player's clock, not the machine's: -60 gives a fusion that
        // ended a minute ago, 3600 one with an hour left.
        const double ends = static_cast<double>(player.now().time_since_epoch().count()) + seconds;
        call.account().fusions = {
            {.task_id = 1, .task_end = ends, .task_p1 = {first, 13, 3, 1}, .task_p2 = {second, 13, 3, 1}}};
    });
}

/// Opens the box and waits for the offer of another.
void open_up(Player& player) {
    player.wait_for_scene("PlayerPull");
    player.tap(player.wait_for("fastButton"));
    player.wait_for("btn_again");
}

// The fields stand in the order of `Case`. An entry whose `act` is `{}` has its request sent by
// the scene's start itself, and `holding::none` means that the reply may change nothing the client
// holds.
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
         // The inner call sets the runes and hands back the player, to whom the card is then
         // given. Its unit id is kept for the test body, which opens the editor on it.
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
         fusing(player, -60);
         return "Fusion";
     },
     [](Player& player) {
         player.tap("btn_collect_1");
         player.wait_for("fusion_1_empty");
     }},
    {"the price of finishing a fusion", "getFusionPrice", holding::none,
     [](Player& player) {
         fusing(player, 3600);
         return "Fusion";
     },
     [](Player& player) {
         player.tap("btn_speedup_1");
         player.wait_for("txt_endval");
     }},
    {"a fusion finished for diamonds", "buyFusionSpeedup",
     holding::cards | holding::fusions | holding::diamonds,
     [](Player& player) {
         fusing(player, 3600);
         return "Fusion";
     },
     [](Player& player) {
         player.tap("btn_buy");
         player.wait_for("fusion_1_empty");
     },
     [](Player& player) {
         // Asking for the price sends a request of its own, so it belongs in `ready`; only the
         // purchase is then measured.
         player.tap("btn_speedup_1");
         player.wait_for("txt_endval");
     }},
    {"another pack from the shop", "buyShopItem",
     holding::gold | holding::diamonds | holding::cards | holding::card_archive,
     [](Player& player) {
         with_money(player, 5000, 1000);
         return "Laden";
     },
     [](Player& player) {
         player.tap("btn_again");
         player.wait(1);
     },
     [](Player& player) {
         // The first purchase sends the same "buyShopItem" as the one under test. Made here, it is
         // answered with an unaltered reply and is already in the count and the holdings noted
         // before `act`.
         buy(player, recruit_pack);
         open_up(player);
     }},
    {"another pack from the bag", "activateItem", holding::items | holding::cards | holding::card_archive,
     [](Player& player) {
         // Two packs are needed: `ready` opens the first and "btn_again" the second.
         player.with_account([](server::Account& account) { account.items = {{1, 2}}; });
         return "Inventar";
     },
     [](Player& player) {
         player.tap("btn_again");
         player.wait(1);
     },
     [](Player& player) {
         player.tap(item(player, 1));
         player.tap("btnActivate");
         open_up(player);
     }},
    {"the collector's box", "boxStatus", holding::none, [](Player&) { return "Laden"; },
     [](Player& player) {
         player.tap(offer(player, collectors_box)["btn_info"]);
         player.wait(0.5f);
     }},
    {"an upgrade in the expedition", "upgradeIdleEventStatus", holding::none,
     [](Player& player) {
         progression::prepare(player, [](server::Account& account) {
             account.progress.week.idle_wins = 4;
             account.event_points = 20;
         });
         return "EventIdle";
     },
     [](Player& player) {
         player.tap(progression::cell(player, "crew", 0)["btn_upgrade"]);
         player.tap("btn_Buy");
         player.wait_until("the upgrade", [&] { return !player.sees("UpgradePanel"); });
     }},
    {"the arena's rankings", "getArenaHighScore", holding::none, [](Player&) { return "Arena"; },
     [](Player& player) {
         player.tap("btn_ranking");
         player.wait(0.5f);
     }},
    {"an event's ranking", "getEventHighScore", holding::none, [](Player&) { return "Event"; },
     [](Player& player) {
         player.tap("btn_ranking");
         player.wait(0.5f);
     }},
    {"the arena's opponent", "getArenaTarget", holding::none, [](Player&) { return "Arena"; }, {}},
    {"the stages", "getEventStatus", holding::none, [](Player&) { return "Event"; }, {}},
    {"the expedition", "getIdleEventStatus", holding::none, [](Player&) { return "EventIdle"; }, {}},
    {"the relay", "getEventStaffelStatus", holding::none, [](Player&) { return "EventStaffel"; }, {}},
    {"the tasks", "getMissionsStatus", holding::none, [](Player&) { return "TaskMissions"; }, {}},
    {"a task's reward", "getMissionPrice",
     holding::items | holding::runes | holding::gold | holding::diamonds,
     [](Player& player) {
         // The wins are reported on the server before the scene starts, so that a finished task is
         // there to collect when the tasks load.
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
        // Cleared for each case, so that a card from an earlier player is not carried over; only
        // the upgrade sets it again.
        card_to_upgrade = 0;
        const std::string scene = request.prepare(player);
        protocol::Userdata before, sent;
        const auto edit = [&](protocol::RootObject& reply) {
            unlike_the_client(reply.data.userdata);
            // Copied after the change, so that the expected parts are exactly what the reply
            // carried.
            sent = reply.data.userdata;
        };
        int sent_before = 0;
        if (request.act) {
            // The lambda reads `card_to_upgrade` only when it runs, after `prepare` has set it.
            player.start_at(scene, [] { cards().Player_edit_key = card_to_upgrade; });
            if (request.ready) {
                request.ready(player);
            }
            before = held();
            // Counted after `ready`, which may already have sent the same request.
            sent_before = player.network.count(request.request);
            player.network.edit_reply(request.request, edit);
            request.act(player);
        } else {
            player.network.edit_reply(request.request, edit);
            // Here the start sends the request, so the holdings are noted in the callback; after
            // `start_at` returns, the reply may already have been taken in.
            player.start_at(scene, [&] { before = held(); });
            player.wait(0.5f);
        }
        // Without this check a request that was never sent would pass each `holding::none` case,
        // as nothing would have changed. A failure here ends the whole test, so the cases after it
        // do not run.
        ASSERT_EQ(player.network.count(request.request) - sent_before, 1);
        const protocol::Userdata after = held();
        for (const Part& part : parts()) {
            // Both start out blank and receive just this one part, so comparing the whole
            // structures compares that part alone.
            protocol::Userdata expected, actual;
            // For the sale, which takes runes and cards, the runes are expected as sent and the
            // gold as noted before.
            part.copy(expected, (request.takes & part.holding) != 0 ? sent : before);
            part.copy(actual, after);
            EXPECT_TRUE(actual == expected) << part.name;
        }
    }
}
