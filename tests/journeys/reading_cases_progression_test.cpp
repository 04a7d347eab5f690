#include <gmock/gmock.h>

#include "journeys/progression_steps.h"
#include "journeys/shop_steps.h"
#include "journeys/harness/bundles.h"
#include "support/crypto.h"

using namespace journey;
using namespace journey::progression;
using ::testing::EndsWith;

namespace {

// Below the dome the arena's ranking opens on the event's list and fills the player's line from the event's
// rank and score, never from the dome's; the dome's tab stays shut and leaves the list as it was.
TEST(ReadingCasesProgression, BelowTheDomeTheRankingShowsTheEventAndItsOwnLine) {
    Player player;
    prepare(player, [](Account& account) { account.arena_rank = 16; });
    player.start_at("Arena");
    player.wait(0.5f);
    player.network.edit_reply("getArenaHighScore", [](protocol::RootObject& reply) {
        protocol::Arenadata& arena = reply.data.arenadata;
        arena.arena_highscore = {{support::base64_encode("Nebula"), "1230"},
                                 {support::base64_encode("Cometa"), "1100"},
                                 {support::base64_encode("Orbiter"), "990"}};
        arena.arena_eventhighscore = {{support::base64_encode("Pawnstar"), "77"}};
        arena.arena_userrank = 3;
        arena.arena_userscore = 900;
        arena.arena_eventrank = 12;
        arena.arena_eventscre = 40;
    });
    player.tap("btn_ranking");
    player.wait(0.5f);
    const auto shows_the_event = [&] {
        EXPECT_EQ(cell(player, "ranking_rows", 0)["txt_name"].text(), "Pawnstar");
        EXPECT_FALSE(cell(player, "ranking_rows", 1));
        EXPECT_EQ(player.text_of("own_line/txt_rank"), "#12");
        EXPECT_EQ(player.text_of("own_line/txt_score"), "40");
        EXPECT_TRUE(player.sees("Top_Highscore_Event/Focus"));
        EXPECT_FALSE(player.sees("Top_Highscore/Focus"));
    };
    shows_the_event();
    player.tap("Top_Highscore");
    player.wait(0.5f);
    shows_the_event();
}

// An item's reply brings the diamonds, runes and card cap that the purchase left, but never the gold: the status
// bar keeps the gold that the player had, and the shop comes back on the items' page.
TEST(ReadingCasesProgression, AnItemsReplyLeavesTheGoldAsItWas) {
    Player player;
    shop::with_money(player, 4000, 1000);
    player.start_at("Laden");
    player.tap("left");
    const int diamonds = user().Diamand;
    player.network.edit_reply("buyShopItem", [](protocol::RootObject& reply) {
        reply.data.shopdata.typ = "item";
        reply.data.userdata.user_gold = 0;
    });
    shop::buy(player, shop::premium_pass);
    EXPECT_EQ(player.text_of("pageName"), "Items");
    EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), "4000");
    EXPECT_EQ(user().Gold, 4000);
    EXPECT_NE(user().Diamand, diamonds);
    EXPECT_EQ(player.text_of("Stats_Gem/Text_Value"), std::to_string(player.account().diamonds));
}

// A refused purchase shows the text of the server's reason and stays in the shop, whatever kind of goods and
// cards the reply still carries.
TEST(ReadingCasesProgression, ARefusedPurchaseShowsItsReasonAndOpensNoBox) {
    Player player;
    shop::with_money(player, 0, 1000);
    player.start_at("Laden");
    player.network.edit_reply("buyShopItem", [](protocol::RootObject& reply) {
        reply.data.Authentication = "refused";
        reply.data.error = {.info = "NOT_ENOUGH", .id = 3006};
        reply.data.shopdata.typ = "card";
    });
    player.tap(shop::offer(player, shop::royal_pack)["btn_buy"]);
    player.tap("btn_confirm");
    EXPECT_FALSE(player.sees("BuyPlayerPack"));
    player.wait(0.3f);
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3006));
    player.tap("Messagebox/btn_ok");
    player.wait(1);
    EXPECT_EQ(world().scene_name(), "Laden");
    EXPECT_EQ(player.text_of("Stats_Gem/Text_Value"), "1000");
}

// An upgrade's reply renews the crew and the points to spend; the score, the stage's progress and the next
// opponent stay as the status showed them, whatever else the reply holds.
TEST(ReadingCasesProgression, AnExpeditionUpgradeRenewsOnlyTheCrewAndThePoints) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.idle_wins = 4;
        account.event_points = 20;
    });
    enter_from_hub(player, "_EventFILLER", "EventIdle");
    const std::string score = player.text_of("event_score"), progress = player.text_of("Text_ExpInfo"),
                      boost = player.text_of("nextBoostVal");
    player.network.edit_reply("upgradeIdleEventStatus", [](protocol::RootObject& reply) {
        protocol::EventData& event = reply.data.eventdata;
        event.event_scorepoints = 999;
        event.event_stagechage_step = 9;
        event.event_player_boostval = 77;
    });
    player.tap(cell(player, "crew", 0)["btn_upgrade"]);
    player.tap("btn_Buy");
    player.wait_until("the upgrade", [&] { return !player.sees("UpgradePanel"); });
    EXPECT_EQ(player.text_of("upgrade_coins"), "0");
    EXPECT_EQ(cell(player, "crew", 0)["player_boost"].text(), "+ 4 %");
    EXPECT_EQ(player.text_of("event_score"), score);
    EXPECT_EQ(player.text_of("Text_ExpInfo"), progress);
    EXPECT_EQ(player.text_of("nextBoostVal"), boost);
}

// A relay status that starts a later planet begins on the map before and flies over to the new one, whose map
// the background shows once the flight is under way; with less energy than a fight costs, the fight button
// neither attacks nor starts a battle.
TEST(ReadingCasesProgression, TheRelayBeginsALaterPlanetOnTheMapBefore) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.relay_stage = 3;
        account.energy.amount = 19;
    });
    player.network.edit_reply("getEventStaffelStatus", [](protocol::RootObject& reply) {
        protocol::EventData& event = reply.data.eventdata;
        event.event_stage = 9;
        event.event_background_position = "left";
        event.event_background = "Arena_Planet_3_BattleField";
    });
    player.start_at("EventStaffel");
    const auto background = [&] { return player.wait_for("background_image").get<Image>().picture.name(); };
    EXPECT_EQ(background(), "Arena_Planet_2_BattleField");
    EXPECT_EQ(player.find("planet_to").get<Image>().picture.name(), "Arena_Planet_3");
    player.wait(6);
    EXPECT_EQ(background(), "Arena_Planet_3_BattleField");
    EXPECT_EQ(user().Battery, 19);
    const size_t sounds = player.mixer.played.size();
    player.tap("btn_Fight");
    player.wait(3);
    EXPECT_EQ(world().scene_name(), "EventStaffel");
    EXPECT_LE(player.mixer.played.size(), sounds + 1);
}

// A task finds its title by the plain decimal text of its id, which a unit numbered " 2" does not match; its
// collect button asks for the task by the name the status gave it.
TEST(ReadingCasesProgression, ATaskIsTitledByItsExactIdAndCollectedByItsName) {
    Player player;
    prepare(player);
    std::string missions = own_table("missions");
    missions.replace(missions.find("<id>2</id>"), 10, "<id> 2</id>");
    serve_table(player, "missions", missions);
    player.network.edit_reply("getMissionsStatus", [](protocol::RootObject& reply) {
        reply.data.mission_tasks.daily.tasks = {{.task_id = "d-2031-08", .id = 2, .value = 5, .state = 5},
                                                {.task_id = "d-x", .id = 1, .value = 3, .state = 1}};
    });
    player.start_at("TaskMissions");
    const Object done = cell(player, "tasks", 0), open = cell(player, "tasks", 1);
    EXPECT_EQ(done["taskTitel"].text(), "");
    EXPECT_EQ(done["taskState"].text(), "5/5");
    EXPECT_TRUE(done["taskFinishButton"].shown());
    EXPECT_EQ(open["taskTitel"].text(), "Fight battles: 3");
    EXPECT_EQ(open["taskState"].text(), "1/3");

    player.network.hold("getMissionPrice");
    player.tap(done["taskFinishButton"]);
    ASSERT_EQ(player.network.count("getMissionPrice"), 1);
    EXPECT_THAT(player.network.sent.back().request.url, EndsWith("/daily/d-2031-08"));
}

constexpr int green_fragments = 5, violet_fragments = 7, energy_cell = 13;

void use_from_the_bag(Player& player, int id) {
    player.start_at("Inventar");
    player.tap(shop::item(player, id));
    player.tap("btnActivate");
}

// A box of one card shows it on a panel of its own, also when the box is built again on the way back from the
// card's detail.
TEST(ReadingCasesProgression, ABoxOfOneCardHasAPanelOfItsOwn) {
    Player player;
    player.with_account([](server::Account& account) {
        account.items[violet_fragments] = 2100;
        account.card_cap = account.units.size() + 20;
    });
    use_from_the_bag(player, violet_fragments);
    player.wait_for_scene("PlayerPull");
    player.tap("fastButton");
    ASSERT_EQ(user().Box_player_save.size(), 1u);
    const auto on_its_own_panel = [&] {
        EXPECT_TRUE(player.sees("pnl_player_10"));
        EXPECT_FALSE(player.sees("pnl_player_0"));
    };
    on_its_own_panel();
    player.tap("Tile");
    player.wait_for_scene("PlayerEditor");
    player.tap("btn_back");
    player.wait_for_scene("PlayerPull");
    player.wait_for("PullAgain");
    on_its_own_panel();
}

// Another box of fragments is priced against the last stack of their kind that the reply lists.
TEST(ReadingCasesProgression, FragmentsArePricedByTheirLastStack) {
    Player player;
    player.with_account([](server::Account& account) {
        account.items[green_fragments] = 1800;
        account.card_cap = account.units.size() + 20;
    });
    player.network.edit_reply("activateItem", [](protocol::RootObject& reply) {
        reply.data.userdata.user_item_inventory = {{green_fragments, 1500}, {3, 2}, {green_fragments, 800}};
    });
    use_from_the_bag(player, green_fragments);
    player.wait_for_scene("PlayerPull");
    player.wait_for("fastButton");
    player.tap("fastButton");
    const Object offer = player.wait_for("Finished")["PullAgain"];
    EXPECT_EQ(offer["subtract"].text(), "1000");
    EXPECT_EQ(offer["endval"].text(), "-200");
    EXPECT_EQ(offer["Image_cur_to"].get<Image>().picture.name(), "Fragment_Green");
    EXPECT_FALSE(player.sees("PullAgain"));
}

// An item that brings no cards takes the energy and the arena tickets from its reply and renews the bag, but
// leaves gold and diamonds as they were; a refused one shows its reason and leaves the bag as it was.
TEST(ReadingCasesProgression, AnItemWithoutCardsTakesEnergyAndTicketsButNoMoney) {
    Player player;
    player.with_account([](server::Account& account) {
        account.gold = 2000;
        account.diamonds = 40;
        account.items[energy_cell] = 3;
    });
    player.network.edit_reply("activateItem", [](protocol::RootObject& reply) {
        protocol::Userdata& data = reply.data.userdata;
        reply.data.new_units.clear();
        data.user_battery = 23;
        data.user_arena_energy = 5;
        data.user_gold = 0;
        data.user_diamand = 999;
        data.user_item_inventory = {{energy_cell, 1}};
    });
    use_from_the_bag(player, energy_cell);
    player.wait(1);
    EXPECT_EQ(world().scene_name(), "Inventar");
    EXPECT_EQ(user().Battery, 23);
    EXPECT_EQ(user().User_arena_energy, 5);
    EXPECT_EQ(user().Gold, 2000);
    EXPECT_EQ(user().Diamand, 40);
    EXPECT_EQ(shop::item(player, energy_cell)["txt_itemvalue"].text(), "1");

    player.network.edit_reply("activateItem", [](protocol::RootObject& reply) {
        reply.data.Authentication = "refused";
        reply.data.error = {.info = "Item not usable", .id = 3010};
        reply.data.userdata.user_item_inventory = {{energy_cell, 7}};
        reply.data.userdata.user_battery = 0;
    });
    player.tap(shop::item(player, energy_cell));
    player.tap("btnActivate");
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3010));
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(user().Battery, 23);
    EXPECT_EQ(shop::item(player, energy_cell)["txt_itemvalue"].text(), "1");
}

// The collector's box lists each card's copies as the status writes them, also more than the box holds; a
// refused status shows its reason and opens no panel.
TEST(ReadingCasesProgression, TheCollectorsBoxShowsItsStepsAsWrittenAndOnlyWhenAccepted) {
    Player player;
    player.with_account([](server::Account& account) { account.box_steps = {{10, 1}, {4, 4}}; });
    player.start_at("Laden");
    player.network.edit_reply("boxStatus", [](protocol::RootObject& reply) {
        std::vector<protocol::BoxInfoStep>& steps = reply.data.userdata.user_shopbox_info;
        ASSERT_GE(steps.size(), 2u);
        steps[0].step = 5;
        steps[1].step = 0;
    });
    player.tap(shop::offer(player, shop::collectors_box)["btn_info"]);
    player.wait(0.5f);
    ASSERT_TRUE(player.sees("PlayerPackInfo"));
    const std::vector<Object> steps = player.find_all("boxstatus_info");
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].text(), "5 / 4");
    EXPECT_EQ(steps[1].text(), "0 / 4");
    player.tap("PlayerPackInfo/btn_close");

    player.network.refuse("boxStatus");
    player.tap(shop::offer(player, shop::collectors_box)["btn_info"]);
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("Messagebox"));
    player.tap("Messagebox/btn_ok");
    EXPECT_FALSE(player.sees("PlayerPackInfo"));
}

} // namespace
