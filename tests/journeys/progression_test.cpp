/*
 * Plays the arena, the videos, the events and the tasks through the real scenes against the test
 * server. Every test first lets prepare() write an account on the server, then opens a scene and
 * compares its texts, buttons and lists with what that account should give. Replies are edited,
 * refused or lost before the step that asks for them. Fights go through fight_and_return(), which
 * plays to the reward and comes back to the scene that started them. Progress stays on the server,
 * so opening a scene again in the same test shows what the earlier steps or the passing of time
 * have changed.
 */
#include <gmock/gmock.h>

#include <set>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "server/progression/periods.h"
#include "support/crypto.h"
#include "support/date_time.h"
#include "support/files.h"

using namespace journey;
using namespace std::chrono_literals;
using server::Account;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

/// A player whom autoplay carries through the first battles of every mode. `edit` finds the week begun.
void prepare(
    Player& player, const std::function<void(Account&)>& edit = [](Account&) {}) {
    // The account has to exist first: run_as() below needs its user id.
    player.with_account();
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        Account& account = call.account();
        account.level = 10;
        // Every unit is raised to the top level of its own card, which is what lets autoplay win
        // the early battles without help.
        for (server::Unit& unit : account.units) {
            unit.card_lvl = call.tables.cards.at(unit.card_id).top_level();
        }
        // Day and week are begun before `edit` runs, because edits write into progress.day and
        // progress.week. A period begun afterwards could start these over and lose the values, as
        // the new week does with the stage in the Event test.
        server::today(call, account);
        server::this_week(call, account);
        edit(account);
    });
}

/// Leaves each piece of the running battle's opponent one health.
void weaken_opponent(Player& player) {
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        // value() throws when the player has no battle, so the fight must already have begun on
        // the server. What it yields here is a local copy.
        server::SoloBattle battle = call.store.find<server::SoloBattle>(call.user_id()).value();
        for (server::Soldier& soldier : battle.record.enemy.soldiers) {
            // Assigning a new Soldier keeps the unit and puts every other member back to its
            // default, so skills and passives set for the battle go as well as the health.
            soldier = {.unit = soldier.unit, .health = 1};
        }
        // Without this the changes would end with the local copy.
        call.store.save(call.user_id(), battle);
    });
}

/// `weakened` for a battle that the player's deck would lose.
void fight_and_return(Player& player, const std::string& scene, bool weakened = false) {
    // The caller has already pressed the fight button; this takes over from there and ends in
    // `scene`.
    BattleDriver battle(player);
    if (weakened) {
        // The battle must be stored on the server and waiting for the player before its record is
        // changed, hence the scene first and then the turn.
        player.wait_for_scene(player.options.battle_scene);
        battle.wait_for_turn();
        weaken_opponent(player);
    }
    battle.autoplay_to_reward();
    // Read before leaving the reward, while the battle's result is still at hand.
    EXPECT_EQ(battle_load().Result, "Win");
    battle.leave_reward();
    player.wait_for_scene(scene);
}

// Goes in by the hub's own button, so the way to the scene is tested too; start_at() with a
// scene's name skips it.
void enter_from_hub(Player& player, const std::string& button, const std::string& scene) {
    player.start_at_hub();
    player.tap(button);
    player.wait_for_scene(scene);
}

// Rows count from 0, so row 1 of a ranking bears "#2". A list that was never filled gives an empty
// Object, which tests as false.
Object cell(Player& player, const std::string& list, int row) {
    return player.wait_for(list).get<RecyclingList>().cell_at(row);
}

// Lets one frame pass before reading the button, so that a change made in the step before has had
// its turn to show.
bool fight_is_open(Player& player) {
    player.frame();
    return player.wait_for("btn_Fight").get<Button>().enabled;
}

} // namespace

// A win brings 30 points: 40 + 30 = 70 passes the 60 needed, and the 10 left over open the next
// rank as "10/90". The ranking's own line shows the 30 won, not the 10 left.
TEST(Arena, AWinPromotesAndTheNextPlanetFliesIn) {
    Player player;
    prepare(player, [](Account& account) { account.progress.arena.points = 40; });
    player.start_at_hub();
    player.tap("btn_fight");
    player.tap("btn_arena");
    player.wait_for_scene("Arena");
    player.shot();
    EXPECT_EQ(player.text_of("arenaPoints"), "40/60");
    // Only the start of the countdown is compared, as the rest runs on with the clock.
    EXPECT_THAT(player.text_of("event_end"), StartsWith("END: 05:13:"));
    player.tap("btn_info");
    EXPECT_THAT(shown_page(player), EndsWith("/info/arena/#" + language()));
    close_page_view(player);

    player.tap("btn_Fight");
    fight_and_return(player, "Arena");
    // Back from the battle the arena still bears the old rank; the new name and points are checked
    // only once Arena_upgrade has been cleared. While the planets change, the countdown is blank.
    EXPECT_EQ(player.text_of("rank_name"), "Verdela");
    player.shot("switch", 1.1f);
    EXPECT_EQ(player.text_of("event_end"), "");
    player.wait_until("the new planet", [] { return !user().Arena_upgrade; });
    player.frame();
    EXPECT_THAT(player.text_of("event_end"), StartsWith("END: "));
    EXPECT_EQ(player.text_of("rank_name"), "Pulvo");
    EXPECT_EQ(player.text_of("arenaPoints"), "10/90");
    EXPECT_EQ(user().User_arena_energy, 4);

    player.tap("btn_planets");
    player.shot("planets");
    EXPECT_FALSE(cell(player, "planets", 1)["lock"].active());
    EXPECT_TRUE(cell(player, "planets", 2)["lock"].active());
    player.tap("arenaInfo/btn_close");
    player.tap("btn_ranking");
    player.wait(0.5f);
    player.shot("ranking-before-the-dome");
    EXPECT_TRUE(player.sees("Top_Highscore/dome_lock"));
    // Below the dome this tab is locked: the tap must leave it without its Focus.
    player.tap("Top_Highscore");
    EXPECT_FALSE(player.sees("Top_Highscore/Focus"));
    EXPECT_EQ(player.text_of("own_line/txt_score"), "30");
}

TEST(Arena, ThePlanetOfTheDomeFliesInAndTheDomeStandsFromTheNextVisitOn) {
    Player player;
    prepare(player, [](Account& account) { account.arena_rank = 17; });
    // The battle's reward has promoted the player; the arena learns the new rank with its opponent.
    player.start_at("Arena", [] {
        // Sets the client as a won battle would leave it, one rank behind the server's 17, so that
        // the scene has a promotion to show.
        user().Arena_upgrade = true;
        user().ArenaRank = 16;
    });
    player.wait_until("the new planet", [] { return !user().Arena_upgrade; });
    EXPECT_TRUE(player.sees("planet_arena"));
    EXPECT_FALSE(player.sees("img_Battledome"));
    // The upgrade flag is cleared by now, so this visit shows the dome at once and no planet.
    player.start_at("Arena");
    player.wait_for("img_Battledome");
    EXPECT_FALSE(player.sees("planet_arena"));
}

// At rank 17 there is no next rank to reach: the points stand alone as "420", without a goal or a
// slider. The empty tickets close the fight button.
TEST(Arena, TheDomeHasTwoRankingsAndARefusalLeavesThemAsTheyWere) {
    Player player;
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

    player.network.edit_reply("getArenaHighScore", [](protocol::RootObject& reply) {
        // Names travel in base64. The six rows are added to the reply, and the player's own rank
        // of 0 is written as it comes, "#0".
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
    // Taken before both taps on the tabs, which must switch the lists without a sound.
    const size_t sounds = player.mixer.played.size();
    player.tap("Top_Highscore_Event");
    EXPECT_TRUE(player.sees("nobody_yet"));
    player.tap("Top_Highscore");
    EXPECT_EQ(player.mixer.played.size(), sounds);
    player.tap("arenaHighscore/btn_close");
    EXPECT_TRUE(player.sees("img_Battledome"));

    // The first reply filled the list with "Nebula" on top. After the refusal is confirmed, row 0
    // must still hold that name, so a failed request may not empty the list.
    player.network.refuse("getArenaHighScore");
    player.tap("btn_ranking");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(cell(player, "ranking_rows", 0)["txt_name"].text(), "Nebula");
}

TEST(Arena, TheBonusNeedsAWholeVideoOrThePremiumPass) {
    for (const bool premium : {false, true}) {
        Player player;
        // The case without the pass has one that ran out an hour ago, so the end time has to be
        // compared with the clock; that one is set is not enough.
        prepare(player,
                [&](Account& account) { account.premium_until = player.now() + (premium ? 1h : -1h); });
        player.start_at("Arena");
        player.tap("btn_Fight_ad");
        if (!premium) {
            player.tap("btn_skip_ad");
            // Six seconds leave time for a switch of scene that the skipped video might have set
            // off.
            player.wait(6);
            EXPECT_FALSE(scenes().switching());
            player.tap("btn_Fight_ad");
            player.shot("video", 3);
        }
        EXPECT_EQ(player.sees("clip"), !premium);
        // Without the pass this comes after the second video has run to its end, with the pass
        // straight after the tap and without a clip.
        player.wait_until("the battle", [&] { return player.network.count("startArenaBattle") == 1; });
        EXPECT_TRUE(battle_load().arena_ad_aktiv);
    }
}

TEST(Arena, ExplainsItselfOnTheFirstVisit) {
    Player player;
    prepare(player);
    // The callback runs before the scene starts, and 0 marks the arena's explanation as not yet
    // seen. It then takes three taps on btn_next and one on btn_check to get through it.
    player.start_at("Arena", [&] { player.preferences.set_int("T_Arena", 0); });
    for (const char* page : {"tutorial-1", "tutorial-2"}) {
        player.shot(page);
        player.tap("btn_next");
    }
    player.shot("tutorial-3");
    player.tap("btn_next");
    player.tap("btn_check");
}

// Starts at tier 3, so the blocks on 4 and 5 are still up. A skipped video sends nothing to the
// server; each finished one lifts exactly the next block, and the mark goes with the last.
TEST(Videos, OnlyAFinishedOneOpensTheNextTier) {
    Player player;
    prepare(player, [](Account& account) { account.progress.day.ad_level = 3; });
    player.start_at_hub();
    // The window's countdown and the test's own sum must read the same clock, so the game is given
    // the player's.
    game().utc_now = [&player] { return player.now(); };
    player.tap("btn_ads");
    // Beside the period's end, the time left to it, second by second.
    const support::UtcTime end = *support::parse_date_time("2027-01-06 00:00:00");
    // From a whole day upwards the time left is written with days, below that without; the test
    // has to choose the same form as the window.
    const auto time_left = [&] {
        const std::chrono::seconds left = end - player.now();
        return left >= std::chrono::days(1) ? support::format_days_countdown(left) : support::format_countdown(left);
    };
    // The countdown ticks once a second, in its own step with the clock; each tick shows the time left then.
    const auto at_the_next_tick = [&] {
        const std::string shown = player.text_of("ad_time_left");
        player.wait_until("the next tick", [&] { return player.text_of("ad_time_left") != shown; }, 2);
        return player.text_of("ad_time_left");
    };
    // Kept in a variable because waiting for the tick moves the clock: time_left() may be worked
    // out only after it.
    const std::string first = at_the_next_tick();
    EXPECT_EQ(first, time_left());
    // A countdown that merely took one second off at each tick would now be three seconds behind.
    player.pass_time(3s);
    const std::string later = at_the_next_tick();
    EXPECT_EQ(later, time_left());
    player.tap("btn_watch");
    player.tap("btn_skip_ad");
    player.shot("videos");
    EXPECT_EQ(player.network.count("changeAdStauts"), 0);
    EXPECT_FALSE(player.sees("adblock_3"));
    EXPECT_EQ(player.text_of("news_windowInfo_end"), "2027-01-06 00:00:00 UTC");

    for (const std::string tier : {"adblock_4", "adblock_5"}) {
        EXPECT_TRUE(player.sees(tier) && player.sees("_mark_ad"));
        player.tap("btn_watch");
        player.wait_until("the tier", [&] { return !player.sees(tier); });
    }
    // The button stays: the server says when the day's videos are all watched.
    EXPECT_TRUE(player.sees("btn_watch"));
    EXPECT_FALSE(player.sees("_mark_ad"));
}

// Four of the five tries are used, so this fight is the last and leaves "0 / 5". The factor grows
// by 0.05 a stage: 1.05 at stage 2, 1.1 after the win, and 1 again in the new week.
TEST(Events, TheLastTryClearsAStageAndTheNextWeekStartsOver) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.day.tries_used = 4;
        account.progress.week.stage = 2;
    });
    enter_from_hub(player, "_EventStep", "Event");
    player.shot();
    EXPECT_EQ(player.text_of("stageVal"), "x 1.05");
    player.tap("btn_info");
    EXPECT_THAT(shown_page(player), EndsWith("/info/stages/#" + language()));
    close_page_view(player);

    player.tap("btn_Fight");
    fight_and_return(player, "Event");
    EXPECT_EQ(player.text_of("stageVal"), "x 1.1");
    EXPECT_THAT(player.text_of("userTrys"), EndsWith("0 / 5"));
    EXPECT_FALSE(fight_is_open(player));
    player.tap("btn_ranking");
    player.shot("ranking");
    EXPECT_EQ(cell(player, "ranking_rows", 0)["txt_score"].text(), "105");

    // Seven days always reach into the next week. The scene is opened again to fetch the new
    // status, and the last message must then be the event's.
    player.pass_time(7 * 24h);
    player.start_at("Event");
    EXPECT_EQ(player.text_of("stageVal"), "x 1");
    EXPECT_TRUE(fight_is_open(player));
    EXPECT_EQ(user().UserMessages.back().typ, "event");
}

// The 20 points pay for one upgrade: the coins then read 0, and the window of the next crew member
// offers no btn_Buy.
TEST(Events, TheExpeditionRecruitsAndUpgrades) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.idle_wins = 4;
        account.event_points = 20;
    });
    enter_from_hub(player, "_EventFILLER", "EventIdle");
    player.shot();
    EXPECT_EQ(player.text_of("needed_Energy"), "- 10");
    player.tap(cell(player, "crew", 0)["btn_upgrade"]);
    player.shot("upgrade");
    // The window says what the boost becomes, and the crew then shows just that.
    EXPECT_EQ(player.text_of("upgrade_boost_now"), cell(player, "crew", 0)["player_boost"].text());
    // Read before buying, since the window closes with the purchase.
    const std::string promised = player.text_of("upgrade_boost_next");
    player.tap("btn_Buy");
    player.wait_until("the upgrade", [&] { return !player.sees("UpgradePanel"); });
    EXPECT_EQ(player.text_of("upgrade_coins"), "0");
    EXPECT_EQ(cell(player, "crew", 0)["player_boost"].text(), "+ 4 %");
    EXPECT_EQ(promised, "+ 4 %");
    player.tap(cell(player, "crew", 1)["btn_upgrade"]);
    EXPECT_FALSE(player.sees("btn_Buy"));
    player.tap("UpgradePanel/btn_close");

    player.tap("btn_Fight");
    fight_and_return(player, "EventIdle");
    EXPECT_EQ(player.wait_for("crew").get<RecyclingList>().count(), 8);
    EXPECT_EQ(player.text_of("Text_ExpInfo"), "2 / 3");

    // Sets the wins to 45 directly, where the expedition is complete and offers no further fight.
    player.with_account([](Account& account) { account.progress.week.idle_wins = 45; });
    player.start_at("EventIdle");
    player.shot("complete");
    EXPECT_FALSE(player.sees("btn_Fight"));
}

// A win at stage 3 leads to stage 4, which lies on the next planet, and one at stage 51 to 52,
// where the relay ends. Each fight uses up the 20 energy, so the second half fills it again.
TEST(Events, TheRelayFliesToTheNextPlanetAndEndsAtStage52) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.relay_stage = 3;
        account.energy.amount = 20;
    });
    enter_from_hub(player, "_EventStaffel", "EventStaffel");
    player.shot("", 2.5f);
    // Makes each of the 35 explosions once, so a missing one is reported by its number and not
    // only when a fight happens to pick it. Each is destroyed at once to keep the scene as it was.
    for (int blow = 1; blow <= 35; ++blow) {
        const Object made = bundles().LoadExplosions(fmt::format("Explosion{}_0", blow)).instantiate({});
        EXPECT_TRUE(made) << blow;
        made.destroy();
    }
    // The count below starts from here, leaving out the clicks made on the way in.
    const size_t sounds = player.mixer.played.size();
    player.tap("btn_Fight");
    player.shot("attack", 1);
    // The press clicks, and so does the blow when it lands.
    EXPECT_EQ(std::count(player.mixer.played.begin() + sounds, player.mixer.played.end(), "clicksound"), 2);
    fight_and_return(player, "EventStaffel");
    EXPECT_EQ(player.text_of("user_eventstage"), "4");
    // Taken before the flight, to be compared with the map after it.
    const Picture map_before = player.wait_for("background_image").get<Image>().picture;
    player.shot("flight", 2.4f);
    player.shot("next-planet", 4);
    EXPECT_NE(player.wait_for("background_image").get<Image>().picture, map_before);
    // On the new map the two figures must stand between 200 and 280 apart, the target to the
    // right.
    EXPECT_NEAR(player.find("player_to").bounds().centre().x - player.find("player_from").bounds().centre().x,
                240, 40);
    EXPECT_FALSE(fight_is_open(player));

    player.with_account([](Account& account) {
        account.progress.week.relay_stage = 51;
        account.energy.amount = 20;
    });
    player.start_at("EventStaffel");
    player.wait_for("btn_Fight");
    player.tap("btn_Fight");
    // The deck would lose this late stage, so the opponent is weakened.
    fight_and_return(player, "EventStaffel", true);
    player.shot("complete");
    EXPECT_TRUE(player.sees("winUfo"));
    EXPECT_FALSE(player.sees("btn_Fight") || player.sees("player_to"));
    EXPECT_THAT(player.text_of("event_end"), StartsWith("END: "));
    EXPECT_EQ(player.text_of("user_eventstage"), "52");
}

TEST(Events, TheRelaysFiguresKeepClearOfItsButtonsThroughTheWholeFlightInEveryWindowShape) {
    // Stage 1 walks in from the left; stage 4 walks off the map, flies to the next planet and walks in.
    for (const auto& [window, stage] : {std::pair{Vec2{1280, 720}, 1}, {Vec2{1280, 720}, 4}, {Vec2{1600, 720}, 1},
                                        {Vec2{1600, 720}, 4}, {Vec2{960, 720}, 1}, {Vec2{960, 720}, 4}}) {
        SCOPED_TRACE(fmt::format("stage {} in a window of {}x{}", stage, window.x, window.y));
        Player player;
        player.window_size = window;
        prepare(player, [stage](Account& account) { account.progress.week.relay_stage = stage; });
        player.start_at("EventStaffel");
        // A set, so that an overlap lasting many frames is reported once.
        std::set<std::string> overlaps;
        player.each_frame = [&] {
            for (const char* figure : {"player_from", "player_to", "planet_from", "planet_to", "user_ufo"}) {
                const Object drawn = player.find(figure);
                for (const char* button : {"btn_ranking", "btn_info"}) {
                    const Object under = player.find(button);
                    // Figures and buttons that are not there in this frame are passed over; only
                    // an intersection with some area counts as an overlap.
                    if (drawn && under && !drawn.bounds().intersection(under.bounds()).empty()) {
                        overlaps.insert(fmt::format("{} over {}", figure, button));
                    }
                }
            }
        };
        player.wait(9);
        // The callback refers to `overlaps`, which goes out of scope before the player does, so it
        // is taken off first.
        player.each_frame = {};
        EXPECT_THAT(overlaps, ::testing::IsEmpty());
        EXPECT_TRUE(player.can_reach(player.find("btn_info")));
    }
}

// A card id that is no plain number brings a message and no fight, and an info address with the
// file scheme opens no link.
TEST(Events, TheRelayTrustsNeitherTheCardNorTheAddressItIsSent) {
    Player player;
    prepare(player);
    player.network.edit_reply("getEventStaffelStatus", [](protocol::RootObject& reply) {
        reply.data.eventdata.event_player = "../../7";
        reply.data.eventdata.event_info = support::base64_encode("file:///etc/passwd");
    });
    player.start_at("EventStaffel");
    player.tap("Messagebox/btn_ok");
    EXPECT_FALSE(player.sees("btn_Fight"));
    player.tap("btn_info");
    EXPECT_TRUE(player.links.opened.empty());
}

TEST(Events, TheRelayFetchesItsCardsAndReportsAFailedDownload) {
    for (const bool fails : {false, true}) {
        Player player;
        prepare(player);
        player.start_at("EventStaffel", [&] {
            // Done just before the scene starts, so that the relay itself has to fetch the card.
            // Losing 99 replies makes the download fail for good; 0 lets it through.
            std::filesystem::remove(bundle_file(card_bundle(user().Player_profil)));
            player.network.lose_reply("getUpdate", fails ? 99 : 0);
        });
        player.wait_for(fails ? "Messagebox" : "btn_Fight");
        EXPECT_EQ(player.sees("btn_Fight"), !fails);
        // After a failure the stage stays blank, so no half-built scene shows behind the message.
        EXPECT_EQ(player.find("user_eventstage").text().empty(), fails);
    }
}

TEST(Events, TheRelayFightGoesOnWithoutItsBlowWhenTheExplosionsBundleIsGoneOrDamaged) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        Player player;
        prepare(player, [](Account& account) { account.energy.amount = 20; });
        // After the loader, which would fetch the bundle again.
        player.start_at("EventStaffel", [damaged] {
            const std::filesystem::path bundle = bundle_file("asset_explosions");
            std::filesystem::remove(bundle);
            if (damaged) {
                support::write_file(bundle, "damaged");
            }
            // A copy of the bundle still held in memory would hide that the file is gone or
            // damaged.
            bundles().release("asset_explosions");
        });
        player.tap("btn_Fight");
        player.wait_for_scene(player.options.battle_scene);
    }
}

TEST(Events, ARefusedStatusIsReportedAndLeavesTheWayBackOpen) {
    // Pairs each scene with the request for its status. After the message is confirmed, btn_back
    // must still lead to the hub.
    for (const auto& [scene, request] : {std::pair("Arena", "getArenaTarget"),
                                         {"Event", "getEventStatus"},
                                         {"EventIdle", "getIdleEventStatus"},
                                         {"EventStaffel", "getEventStaffelStatus"},
                                         {"TaskMissions", "getMissionsStatus"}}) {
        Player player;
        prepare(player);
        player.network.refuse(request);
        player.start_at(scene);
        player.tap("Messagebox/btn_ok");
        player.tap("btn_back");
        player.wait_for_scene("MainScreen");
    }
}

// The wall opens as the scene starts, as every scene's but two does; a refusal builds no list.
TEST(Tasks, ARefusedStatusIsReportedAndBuildsNoList) {
    Player player;
    prepare(player);
    player.network.refuse("getMissionsStatus");
    player.start_at_hub();
    player.tap("btn_tasks");
    // Waits for the name alone, as the wall is checked separately below.
    player.wait_until("the tasks", [] { return world().scene_name() == "TaskMissions"; });
    player.tap("Messagebox/btn_ok");
    player.wait(2);
    EXPECT_TRUE(scripts().get<Common_SceneSwitchWall>().is_open());
    EXPECT_FALSE(cell(player, "tasks", 0));
}

TEST(Tasks, AFinishedOneIsCollectedOnceAndTheDailyOnesReturn) {
    Player player;
    prepare(player);
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        // Reported on the server before the hub opens, so that its mark for finished tasks is
        // there to be seen.
        call.happened(call.account(), {"win", "story", 5});
        call.happened(call.account(), {"capture", "pawns", 13});
    });
    player.start_at_hub();
    player.wait_for("_mark_task");
    player.tap("btn_tasks");
    player.wait_for_scene("TaskMissions");
    player.shot();

    const Object finished = player.find("taskFinishButton").parent();
    EXPECT_TRUE(finished["taskSlider"].shown());
    // Both reports, 5 and 13, go beyond 3; the state stops at the goal.
    EXPECT_EQ(finished["taskState"].text(), "3/3");

    const int diamonds = user().Diamand;
    // The server's first answer is lost and the player tries again. The sum below must rise by 10
    // and not by 20, so the repeated request may not pay twice.
    player.network.lose_reply("getMissionPrice");
    player.tap("taskFinishButton");
    player.tap("btn_retry");
    player.wait_until("the reward", [&] { return !player.sees("taskFinishButton"); });
    EXPECT_EQ(user().Diamand, diamonds + 10);
    EXPECT_FALSE(player.sees("dailyTask/Mark"));

    player.tap("freeTask");
    player.tap("taskFinishButton");
    player.wait_until("the reward", [&] { return !player.sees("freeTask/Mark"); });
    EXPECT_TRUE(player.sees("freeTask/Focus"));
    player.wait_for("tasks").get<RecyclingList>().jump_to(99, 1);
    player.shot("collected");
    EXPECT_TRUE(player.sees("checkmark"));
    player.tap("timeeventTask");
    player.shot("events");

    // A day later the daily tasks begin again at "0/3", after the scene has fetched them anew.
    player.pass_time(24h);
    player.start_at("TaskMissions");
    EXPECT_EQ(cell(player, "tasks", 1)["taskState"].text(), "0/3");
}
