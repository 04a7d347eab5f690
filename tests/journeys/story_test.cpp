/*
 * Plays the story mode through the client's own screens and checks what the player sees against
 * what the account and the tables hold. Each test sets up the account, starts at the chapter list
 * in StoryMissionen and taps on into a dialogue, a battle or the skip panel, whose end leads back
 * to the mission list. That list runs newest first, so row 0 holds the mission opened last and the
 * finished ones follow below it.
 */
#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/story_lists.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

/// Until the story scene has started, behind its wall.
void skip_dialogue_quickly(Player& player) {
    player.wait_for_scene("StoryController");
    player.tap("btn_menue");
    player.tap("btn_skip");
    player.wait_until("the story scene", [] { return world().scene_name() == "StoryMissionen"; });
}

// Waits for the wall too, for callers that go on with the list itself.
void skip_dialogue(Player& player) {
    skip_dialogue_quickly(player);
    player.wait_for_scene("StoryMissionen");
}

/// Has won the first battle on normal, which costs 3 energy.
void start_with_tickets(Player& player, int tickets, int energy) {
    player.with_account([&](server::Account& account) {
        // Mission 101 won on normal opens 102, so the list shows 102 on row 0 and 101 on row 1.
        account.story = {{100, all_won}, {101, {.normal = true}}};
        account.items[tables::skip_ticket_item] = tickets;
        account.energy.amount = energy;
    });
    player.start_at("StoryMissionen");
    open_first_chapter(player);
}

} // namespace

TEST(StoryMode, TheFirstChapterLeadsFromItsDialogueToTheSecond) {
    Player player;
    BattleDriver battle(player);
    player.wants_hints = true;
    player.with_account([](server::Account& account) {
        for (server::Unit& unit : account.units) {
            // Every battle below has to be won for the next mission to open, so the units are
            // raised by rarity: a rarity of 2 gives level 12.
            unit.card_lvl = 3 * (unit.rarity + 2);
        }
    });
    player.preferences.set_int("T_Story", 0);
    player.start_at("StoryMissionen", [&] { player.preferences.set_int("Tavrinel3D_STEP", 1); });
    for (const char* button : {"btn_next", "btn_next", "btn_next", "btn_check"}) {
        player.shot("tutorial-" + player.text_of("info_page").substr(0, 1));
        player.tap(button);
    }
    player.shot("hint");
    // The second chapter stays closed while nothing of the first is finished.
    EXPECT_FALSE(player.can_reach(cell(player, "scroller_Story", 1)["btn_chapter"]));
    open_first_chapter(player);
    EXPECT_THAT(listed_missions(player), ElementsAre(mission_named(100)));
    player.shot("first-mission");
    player.tap("btn_read");
    skip_dialogue_quickly(player);
    // A main chapter's missions are in view before the wall has gone, whereas a character
    // chapter's list comes later.
    EXPECT_TRUE(player.sees("Canvas_Missions"));
    player.wait_for_scene("StoryMissionen");

    for (int mission = 101; mission <= 107; ++mission) {
        // Stops the test on a wrong row, as the taps below go by row and would fight another
        // mission.
        ASSERT_EQ(listed_missions(player).at(0), mission_named(mission));
        player.tap(cell(player, "missions", 0)["normal"]["btn_fight"]);
        player.tap("btn_start");
        player.wait_for_scene("Tavrinel3D");
        battle.autoplay_to_reward();
        battle.leave_reward();
        player.wait_for_scene("StoryMissionen");
    }
    // The seven battles were won on normal only, which earns the chapter bronze and nothing above
    // it.
    EXPECT_TRUE(player.sees("StoryInfo/bronze"));
    EXPECT_FALSE(player.sees("StoryInfo/silber"));
    player.tap("btn_back");
    player.shot();
    // Winning 107 has opened the second chapter, which again begins with its dialogue alone.
    player.tap(cell(player, "scroller_Story", 1)["btn_chapter"]);
    EXPECT_THAT(listed_missions(player), ElementsAre(mission_named(200)));
    player.tap("btn_back");
    player.tap("btn_back");
    player.wait_for_scene("MainScreen");
}

TEST(StoryMode, DifficultiesOpenOneByOneAndNeedTheirEnergy) {
    Player player;
    // With 4 energy a normal battle at 3 can be paid, but hard cannot.
    start_with_tickets(player, 3, 4);
    player.shot("missions");
    const Object won = cell(player, "missions", 1), next = cell(player, "missions", 0);
    // A difficulty opens once the one below it is won: 102 has no win yet, and 101 has normal but
    // not hard.
    EXPECT_FALSE(player.can_reach(next["hard"]["btn_fight"]));
    EXPECT_FALSE(player.can_reach(won["veryhard"]["btn_fight"]));

    // Hard is open on 101 after its normal win, so the tap gets through and it is the energy that
    // stops it.
    player.tap(won["hard"]["btn_fight"]);
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(102));
    player.tap("Messagebox/btn_ok");

    // A difficulty already won offers the skip panel, while one not yet won goes on without it.
    player.tap(won["normal"]["btn_fight"]);
    EXPECT_TRUE(player.sees("spipPanel"));
    player.tap("pnl_energyPanel/btn_close");
    player.tap(next["normal"]["btn_fight"]);
    EXPECT_FALSE(player.sees("spipPanel"));
    player.shot("start");
}

TEST(StoryMode, TicketsAreLimitedByEnergyAndASecondPressSpendsNothing) {
    Player player;
    start_with_tickets(player, 3, 8);
    // Of two stacks of tickets, the last one is what the player owns.
    auto& items = user().User_item_inventory;
    // The stack of 9 goes in front and only into the client's copy, so a count taken from the
    // wrong stack would show at once.
    items.insert(items.begin(), protocol::Items{.id = tables::skip_ticket_item, .value = 9});
    const int gold = user().Gold;
    player.tap(cell(player, "missions", 1)["normal"]["btn_fight"]);

    // The button, then the energy left, the tickets left and the tickets chosen.
    const std::tuple<const char*, int, const char*, const char*> presses[] = {
        {"btn_minus", 5, "3", "0"}, {"btn_plus", 5, "2", "1"},  {"btn_plus", 2, "1", "2"},
        {"btn_plus", 2, "1", "2"},  {"btn_minus", 5, "2", "1"}, {"btn_plus", 2, "1", "2"}};
    // At 3 energy a skip, 8 energy pays for two: 8 - 2 * 3 = 2 is left, and a further plus changes
    // nothing although a ticket remains. With none chosen the energy still reads 5, as for one.
    for (const auto& [button, energy, owned, chosen] : presses) {
        player.tap(button);
        EXPECT_EQ(player.text_of("txt_Battery_use"), fmt::format("{} / {}", energy, user().Max_battery));
        EXPECT_EQ(player.text_of("txt_Tickets_count"), owned);
        EXPECT_EQ(player.text_of("txt_Tickets_use"), chosen);
    }
    player.shot("skip");

    // A refused skip leaves the panel and its two chosen tickets in place, so the same button can
    // be pressed again.
    player.network.refuse("skipBattle");
    player.tap("btn_start");
    player.tap("Messagebox/btn_ok");

    player.network.hold("skipBattle");
    player.tap("btn_start");
    // Presses the spot directly while the first request is still held, because `tap` would wait
    // for the button to be reachable.
    player.tap_at(player.find("btn_start").bounds().centre());
    player.network.release("skipBattle");
    player.wait_for_scene("Reward");
    // One request was refused and one held; the second press added none.
    EXPECT_EQ(player.network.count("skipBattle"), 2);
    // The opposing army goes by its king, as the battle's match-up shows him.
    EXPECT_EQ(player.text_of("enemy"), "Monokron");
    // Two of the three tickets are spent, and each pays the gold of the normal level.
    EXPECT_EQ(user().item_count(tables::skip_ticket_item), 1);
    EXPECT_EQ(user().Gold, gold + 2 * content().story.missions.at(101).levels[0].gold);
    EXPECT_EQ(user().Gold, player.account().gold);
    BattleDriver(player).leave_reward();
    player.wait_for_scene("StoryMissionen");
    // Skipping a mission already won opens nothing new, so 102 is still on top.
    EXPECT_EQ(listed_missions(player).at(0), mission_named(102));
}

TEST(StoryMode, AFailedDownloadStaysOnTheListAndACharacterChapterOpensAgain) {
    Player player;
    player.start_at("StoryMissionen");
    // Without its file the dialogue has to be fetched, which the lost and held replies below rely
    // on.
    std::filesystem::remove(bundle_file(story_bundle(10200)));
    player.tap("btn_down");
    player.shot("characters");
    player.tap(cell(player, "scroller_StoryPlayer", 1)["btn_chapter"]);

    player.network.lose_reply("getUpdate", 3);
    player.tap("btn_read");
    // The list goes at once, under the loading veil.
    EXPECT_FALSE(player.sees("Canvas_Missions"));
    EXPECT_TRUE(player.sees("141_Text"));
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(world().scene_name(), "StoryMissionen");
    // After the failure the list is back and the veil gone, so reading can be tried again.
    EXPECT_TRUE(player.sees("Canvas_Missions") && !player.sees("Panel_loading"));

    // The download is looked at once a second.
    player.network.hold("getUpdate");
    player.tap("btn_read");
    player.wait(0.3f);
    player.network.release("getUpdate");
    player.wait(0.3f);
    // The reply is let go at 0.3 seconds, yet at 0.6 nothing has switched; the look after one
    // second finds it, before the check at 1.2.
    EXPECT_FALSE(scenes().switching());
    player.wait(0.6f);
    EXPECT_TRUE(scenes().switching());
    skip_dialogue_quickly(player);
    // A character chapter opens once its list has begun to slide into view.
    EXPECT_FALSE(player.sees("Canvas_Missions"));
    player.wait(0.6f);
    EXPECT_TRUE(player.sees("Canvas_Missions"));
    player.wait_for_scene("StoryMissionen");
    EXPECT_THAT(listed_missions(player), ElementsAre(mission_named(10201), mission_named(10200)));
    player.shot("character-missions");
    const int diamonds = player.account().diamonds;
    player.tap(cell(player, "missions", 1)["btn_read_again"]);
    skip_dialogue(player);
    // Only the first reading pays diamonds; reading again leaves the balance alone.
    EXPECT_EQ(player.account().diamonds, diamonds);
    player.tap("btn_back");
    player.wait(0.5f);
    // The way back leads to the character chapters, not to the main ones.
    EXPECT_TRUE(player.can_reach(cell(player, "scroller_StoryPlayer", 0)["btn_chapter"]));
}

TEST(StoryMode, AQuickClickOnTheFirstChapterClicksAndEndsItsHint) {
    Player player;
    player.wants_hints = true;
    player.with_account([](server::Account& account) { account.story = {{101, {.normal = true}}}; });
    player.preferences.set_int("T_Story", 1);
    player.start_at("StoryMissionen", [&] { player.preferences.set_int("Tavrinel3D_STEP", 1); });
    const auto hint = [&] { return player.text_of("Panel_Tutorial_STEP/Text"); };
    // Counts every click sound played so far, so the test compares it before and after the press.
    const auto clicks = [&] { return std::ranges::count(player.mixer.played, "clicksound"); };
    player.wait_until("the first hint", [&] { return player.sees("Panel_Tutorial_STEP/Text"); });
    EXPECT_EQ(hint(), tr(content().tutorial.pages("StoryMissionen_STEP_1").at(0).text));
    // Pressed and let go within one frame, as a mouse does: the chapter list is gone before the frame ends.
    const auto before = clicks();
    player.click("btn_chapter");
    EXPECT_EQ(clicks(), before + 1);
    player.wait(0.5f);
    // The one click has both opened the chapter and moved the hint from its first page to its
    // second.
    EXPECT_EQ(hint(), tr(content().tutorial.pages("StoryMissionen_STEP_1").at(1).text));
    player.shot("second-hint");
}
