/*
 * Plays the arena and the reward videos through the client's own screens. A test first edits the
 * account that the server side will report, then starts the client, taps objects by name and
 * checks texts, client state and the requests that reached the test network. The steps build on
 * each other, since a tap needs the screen that the step before it left open. Changes that take
 * time, such as a planet flying in or a video, are waited for by their effect.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "journeys/harness/page_view.h"
#include "journeys/progression_steps.h"
#include "support/crypto.h"
#include "support/date_time.h"

using namespace journey;
using namespace journey::progression;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(Arena, AWinPromotesAndTheNextPlanetFliesIn) {
    Player player;
    // 20 points short of the 60 for the next rank, so that a single win crosses the line.
    prepare(player, [](Account& account) { account.progress.arena.points = 40; });
    player.start_at_hub();
    player.tap("btn_fight");
    player.tap("btn_arena");
    player.wait_for_scene("Arena");
    player.shot();
    EXPECT_EQ(player.text_of("arenaPoints"), "40/60");
    EXPECT_THAT(player.text_of("event_end"), StartsWith("END: 05:13:"));
    player.tap("btn_info");
    EXPECT_THAT(shown_page(player), EndsWith("/info/arena/#" + language()));
    close_page_view(player);

    player.tap("btn_Fight");
    BattleDriver battle(player);
    battle.autoplay_to_reward();
    // The promotion's row shows the planet that the win opens, the one after the rank the battle was fought at.
    const std::vector<Object> cells = player.find_all("reward_cell");
    // The row is found by its text, as the rewards around it may vary. Without the assertion after
    // it, a missing row would mean reading through the end iterator.
    const auto promotion =
        std::ranges::find_if(cells, [](const Object& cell) { return cell["value"].text() == "Unlock"; });
    ASSERT_NE(promotion, cells.end());
    EXPECT_EQ((*promotion)["icon"].get<Image>().picture.name(), "Arena_Planet_2");
    battle.leave_reward();
    player.wait_for_scene("Arena");
    // The arena opens with the old planet, and the name changes only with the flight. While the
    // new planet is on its way the countdown is blank.
    EXPECT_EQ(player.text_of("rank_name"), "Verdela");
    player.shot("switch", 1.1f);
    EXPECT_EQ(player.text_of("event_end"), "");
    player.wait_until("the new planet", [] { return !user().Arena_upgrade; });
    // One more frame after the flag falls, so that the texts are those of the new planet.
    player.frame();
    EXPECT_THAT(player.text_of("event_end"), StartsWith("END: "));
    EXPECT_EQ(player.text_of("rank_name"), "Pulvo");
    EXPECT_EQ(player.text_of("arenaPoints"), "10/90");
    EXPECT_EQ(user().User_arena_energy, 4);

    player.tap("btn_planets");
    player.shot("planets");
    // Cells count from 0: the second planet has just been opened, the third is still locked.
    EXPECT_FALSE(cell(player, "planets", 1)["lock"].active());
    EXPECT_TRUE(cell(player, "planets", 2)["lock"].active());
    player.tap("arenaInfo/btn_close");
    player.tap("btn_ranking");
    player.wait(0.5f);
    player.shot("ranking-before-the-dome");
    EXPECT_TRUE(player.sees("Top_Highscore/dome_lock"));
    // The dome's ranking is locked at this rank, so the tap must not move the focus to it.
    player.tap("Top_Highscore");
    EXPECT_FALSE(player.sees("Top_Highscore/Focus"));
    EXPECT_EQ(player.text_of("own_line/txt_score"), "30");
}

TEST(Arena, ThePlanetOfTheDomeFliesInAndTheDomeStandsFromTheNextVisitOn) {
    Player player;
    prepare(player, [](Account& account) { account.arena_rank = 17; });
    // The battle's reward has promoted the player; the arena learns the new rank with its opponent.
    player.start_at("Arena", [] {
        user().Arena_upgrade = true;
        user().ArenaRank = 16;
    });
    player.wait_until("the new planet", [] { return !user().Arena_upgrade; });
    // On the visit in which it flies in, the dome still appears as a planet. The visit after it,
    // with the flag down, shows the dome itself.
    EXPECT_TRUE(player.sees("planet_arena"));
    EXPECT_FALSE(player.sees("img_Battledome"));
    player.start_at("Arena");
    player.wait_for("img_Battledome");
    EXPECT_FALSE(player.sees("planet_arena"));
}

TEST(Arena, TheDomeHasTwoRankingsAndARefusalLeavesThemAsTheyWere) {
    Player player;
    // At rank 17 there is no next rank to reach, so the points stand without a goal and the slider
    // is gone. With no tickets left the fight is closed.
    prepare(player, [](Account& account) {
        account.arena_rank = 17;
        account.progress.arena.points = 420;
        account.arena_tickets.amount = 0;
    });
    player.start_at("Arena");
    player.shot("dome");
    EXPECT_EQ(player.text_of("arenaPoints"), "420");
    EXPECT_FALSE(player.sees("arenaSlider"));
    EXPECT_FALSE(fight_is_open(player));

    // Fills one ranking only; the event's stays empty and has to say so. Names are encoded as a
    // reply carries them, and a rank of 0 is shown as "#0".
    player.network.edit_reply("getArenaHighScore", [](protocol::RootObject& reply) {
        for (const char* name : {"Nebula", "Rookie77", "<b>Zugzwang</b>", "Cometa", "Orbiter", "Pawnstar"}) {
            reply.data.arenadata.arena_highscore.push_back({support::base64_encode(name), "1230"});
        }
        reply.data.arenadata.arena_userrank = 0;
    });
    player.tap("btn_ranking");
    player.shot("ranking");
    EXPECT_FALSE(player.sees("img_Battledome"));
    EXPECT_FALSE(player.sees("Top_Highscore/dome_lock"));
    EXPECT_EQ(cell(player, "ranking_rows", 1)["txt_rank"].text(), "#2");
    EXPECT_EQ(player.text_of("own_line/txt_rank"), "#0");
    // Counted before the tabs are tapped: going from one ranking to the other must play nothing.
    const size_t sounds = player.mixer.played.size();
    player.tap("Top_Highscore_Event");
    EXPECT_TRUE(player.sees("nobody_yet"));
    player.tap("Top_Highscore");
    EXPECT_EQ(player.mixer.played.size(), sounds);
    player.tap("arenaHighscore/btn_close");
    EXPECT_TRUE(player.sees("img_Battledome"));

    // The refused request brings up a message, which has to be closed. The rows from the earlier
    // reply must still be there afterwards.
    player.network.refuse("getArenaHighScore");
    player.tap("btn_ranking");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(cell(player, "ranking_rows", 0)["txt_name"].text(), "Nebula");
}

TEST(Arena, TheBonusNeedsAWholeVideoOrThePremiumPass) {
    for (const bool premium : {false, true}) {
        Player player;
        // An hour to either side of the player's clock, so that the pass is clearly valid or
        // clearly over.
        prepare(player,
                [&](Account& account) { account.premium_until = player.now() + (premium ? 1h : -1h); });
        player.start_at("Arena");
        player.tap("btn_Fight_ad");
        if (!premium) {
            player.tap("btn_skip_ad");
            // Time enough for a battle to begin if a skipped video counted after all.
            player.wait(6);
            EXPECT_FALSE(scenes().switching());
            player.tap("btn_Fight_ad");
            player.shot("video", 3);
        }
        // Only without the pass is there a clip to see. Either way the battle must start and be
        // marked as the one with the bonus.
        EXPECT_EQ(player.sees("clip"), !premium);
        player.wait_until("the battle", [&] { return player.network.count("startArenaBattle") == 1; });
        EXPECT_TRUE(battle_load().arena_ad_aktiv);
    }
}

TEST(Arena, ExplainsItselfOnTheFirstVisit) {
    Player player;
    prepare(player);
    // Set while the arena is being started, since the scene has to find the 0 when it opens to
    // show the tutorial.
    player.start_at("Arena", [&] { player.preferences.set_int("T_Arena", 0); });
    for (const char* page : {"tutorial-1", "tutorial-2"}) {
        player.shot(page);
        player.tap("btn_next");
    }
    player.shot("tutorial-3");
    player.tap("btn_next");
    player.tap("btn_check");
}

TEST(Videos, OnlyAFinishedOneOpensTheNextTier) {
    Player player;
    prepare(player, [](Account& account) { account.progress.day.ad_level = 3; });
    player.start_at_hub();
    // The game now reads the same clock as time_left(), so the two can be compared to the second.
    game().utc_now = [&player] { return player.now(); };
    player.tap("btn_ads");
    // Beside the period's end, the time left to it, second by second.
    const support::UtcTime end = *support::parse_date_time("2027-01-06 00:00:00");
    const auto time_left = [&] {
        const std::chrono::seconds left = end - player.now();
        // The same two formats as on screen: one with days from a full day on, the other below
        // that.
        return left >= std::chrono::days(1) ? support::format_days_countdown(left) : support::format_countdown(left);
    };
    // The countdown ticks once a second, in its own step with the clock; each tick shows the time left then.
    const auto at_the_next_tick = [&] {
        const std::string shown = player.text_of("ad_time_left");
        // Waits for the text to change, because one read at any other moment could be almost a
        // second old. Ticks come once a second, so 2 is ample.
        player.wait_until("the next tick", [&] { return player.text_of("ad_time_left") != shown; }, 2);
        return player.text_of("ad_time_left");
    };
    // Kept in a variable because waiting for the tick moves the clock. As arguments of one check,
    // the tick and the time left could be evaluated in either order.
    const std::string first = at_the_next_tick();
    EXPECT_EQ(first, time_left());
    player.pass_time(3s);
    const std::string later = at_the_next_tick();
    EXPECT_EQ(later, time_left());
    player.tap("btn_watch");
    player.tap("btn_skip_ad");
    player.shot("videos");
    // A skipped video sends nothing to the server. Level 3 leaves the third tier open already, and
    // the next two are still covered.
    EXPECT_EQ(player.network.count("changeAdStauts"), 0);
    EXPECT_FALSE(player.sees("adblock_3"));
    EXPECT_EQ(player.text_of("news_windowInfo_end"), "2027-01-06 00:00:00 UTC");

    for (const std::string tier : {"adblock_4", "adblock_5"}) {
        // The mark stays as long as a tier is left to open. Each video watched to its end uncovers
        // one tier, and after the fifth the mark is gone.
        EXPECT_TRUE(player.sees(tier) && player.sees("_mark_ad"));
        player.tap("btn_watch");
        player.wait_until("the tier", [&] { return !player.sees(tier); });
    }
    // The button stays: the server says when the day's videos are all watched.
    EXPECT_TRUE(player.sees("btn_watch"));
    EXPECT_FALSE(player.sees("_mark_ad"));
}
