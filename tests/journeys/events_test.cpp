/*
 * Plays the Event, EventIdle and EventStaffel scenes through a simulated player and checks what
 * each shows before, during and after a fight. Every test prepares an account first, often with
 * its progress and energy written straight into it, and then enters the scene from the hub or
 * starts there directly. Replies are read or altered on their way by edit_reply, so what was sent
 * can be compared with what the screen and the battle show. Where timing or layout matters, a
 * probe on each_frame gathers its findings while the player waits, and they are judged afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "journeys/harness/page_view.h"
#include "journeys/progression_steps.h"
#include "support/crypto.h"
#include "support/date_time.h"
#include "support/files.h"

using namespace journey;
using namespace journey::progression;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

/// Notes the next opponent that the event's status names, and the king of the battle that the fight starts.
struct Opponents {
    // The request whose reply names the opponent, which also labels the picture, and the card id
    // just as that reply writes it.
    std::string status, named;
    int king = 0;

    // Both callbacks keep `this` and fill the fields as replies arrive, so the object has to exist
    // before the scene sends its status request and stay in place until the battle has begun. The
    // replies themselves pass unchanged.
    Opponents(Player& player, const std::string& status_request) : status(status_request) {
        player.network.edit_reply(status, [this](protocol::RootObject& reply) {
            named = reply.data.eventdata.event_player;
        });
        player.network.edit_reply("startEventBattle", [this](protocol::RootObject& reply) {
            king = reply.data.battledata.piece(rules::king_of(rules::Side::Enemy)).card_id;
        });
    }

    /// The match-up shows the opponent of the event's screen under his name, and he is the opposing king.
    void meet(Player& player) const {
        // The match-up belongs to the battle scene, so that has to come first. The king's number
        // is turned into text for the comparison, so a reply naming "05" would not match card 5.
        player.wait_for_scene(player.options.battle_scene);
        player.wait_for("Game_Matchup");
        player.shot("matchup-" + status);
        EXPECT_EQ(std::to_string(king), named);
        EXPECT_EQ(player.text_of("Game_Matchup/RIGHT/Name"), content().cards.at(king).name);
    }
};

} // namespace

TEST(Events, TheLastTryClearsAStageAndTheNextWeekStartsOver) {
    Player player;
    prepare(player, [](Account& account) {
        // Four of the five tries are used, so the single fight below leaves "0 / 5" and closes the
        // button. The multiplier rises by 0.05 a stage: stage 2 shows x 1.05, the win leads to
        // stage 3 with x 1.1, and the new week returns to stage 1 with x 1.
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

    // Seven days reach the next week from whatever weekday the test runs on. The scene is started
    // again so that it shows the new week's status.
    player.pass_time(7 * 24h);
    player.start_at("Event");
    EXPECT_EQ(player.text_of("stageVal"), "x 1");
    EXPECT_TRUE(fight_is_open(player));
    EXPECT_EQ(user().UserMessages.back().typ, "event");
}

TEST(Events, TheExpeditionRecruitsAndUpgrades) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.idle_wins = 4;
        account.event_points = 20;
    });
    // Made before the scene opens, or the status reply that names the opponent would be missed.
    const Opponents opponents(player, "getIdleEventStatus");
    enter_from_hub(player, "_EventFILLER", "EventIdle");
    player.shot();
    EXPECT_EQ(player.text_of("needed_Energy"), "- 10");
    player.tap(cell(player, "crew", 0)["btn_upgrade"]);
    player.shot("upgrade");
    // The window says what the boost becomes, and the crew then shows just that.
    EXPECT_EQ(player.text_of("upgrade_boost_now"), cell(player, "crew", 0)["player_boost"].text());
    // Read before buying, because the panel that shows it closes with the purchase.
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
    opponents.meet(player);
    fight_and_return(player, "EventIdle");
    EXPECT_EQ(player.wait_for("crew").get<RecyclingList>().count(), 8);
    EXPECT_EQ(player.text_of("Text_ExpInfo"), "2 / 3");

    // Changing the account does not touch the open scene, so it is started anew. At 45 wins the
    // expedition is complete and offers no further fight.
    player.with_account([](Account& account) { account.progress.week.idle_wins = 45; });
    player.start_at("EventIdle");
    player.shot("complete");
    EXPECT_FALSE(player.sees("btn_Fight"));
}

namespace {

/// Tells when its object is put away, as opposed to going with its scene.
class PutAway : public Component {
public:
    // Has to be set before the object is hidden, since calling an empty std::function throws.
    std::function<void()> noted;

private:
    void on_shown(bool shown) override {
        // An object that vanishes along with its scene is hidden too but stays active itself; only
        // one switched off on its own account is inactive here.
        if (!shown && !object().active()) {
            noted();
        }
    }
};

} // namespace

// The expedition's stand and opponent go a second after the wall has closed on the way to a battle, just
// before it loads, and stay on the way home.
TEST(Events, TheExpeditionPutsItsFigureAwayOnTheWayToABattle) {
    for (const bool to_battle : {true, false}) {
        SCOPED_TRACE(to_battle ? "to the battle" : "home");
        Player player;
        prepare(player);
        player.start_at("EventIdle");
        std::map<std::string, double> put_away;
        for (const std::string name : {"sprite_player", "sprite_player_next"}) {
            // The name is captured by value because the loop variable ends with each pass, while
            // the callback runs much later. emplace keeps the first time noted, should the object
            // be put away again.
            player.wait_for(name).add<PutAway>().noted = [&put_away, name] {
                put_away.emplace(name, world().time.game);
            };
        }
        double began = -1;
        player.each_frame = [&] {
            // The first frame in which a switch is under way while the expedition is still the
            // current scene marks the departure. The -1 stands for "not yet", and keeps later
            // frames from moving the mark.
            if (began < 0 && world().scene_name() == "EventIdle" && scenes().switching()) {
                began = world().time.game;
            }
        };
        player.tap(to_battle ? "btn_Fight" : "btn_back");
        player.wait_for_scene(to_battle ? player.options.battle_scene : "MainScreen");
        player.each_frame = {};
        if (to_battle) {
            // Stops the test if a figure was never put away; otherwise the loop below would pass
            // over the missing entry unnoticed.
            ASSERT_EQ(put_away.size(), 2u);
            for (const auto& [name, at] : put_away) {
                // One second for the wall to close and one more after it. The start is sampled
                // once a frame and can lag slightly, hence the allowance of a thirtieth of a
                // second plus rounding.
                EXPECT_NEAR(at - began, 2, 1.0 / 30 + 1e-6) << name;
            }
        } else {
            EXPECT_TRUE(put_away.empty());
        }
    }
}

TEST(Events, TheRelayFliesToTheNextPlanetAndEndsAtStage52) {
    Player player;
    prepare(player, [](Account& account) {
        account.progress.week.relay_stage = 3;
        account.energy.amount = 20;
    });
    const Opponents opponents(player, "getEventStaffelStatus");
    enter_from_hub(player, "_EventStaffel", "EventStaffel");
    player.shot("", 2.5f);
    // Each of the 35 blows has to be present in the bundle and yield an object; the fight below
    // shows only one of them.
    for (int blow = 1; blow <= 35; ++blow) {
        const Object made = bundles().LoadExplosions(fmt::format("Explosion{}_0", blow)).instantiate({});
        EXPECT_TRUE(made) << blow;
        made.destroy();
    }
    // The mixer's list keeps growing, so only sounds from this point on are counted; earlier
    // clicks would spoil the total.
    const size_t sounds = player.mixer.played.size();
    player.tap("btn_Fight");
    player.shot("attack", 1);
    // The press clicks, and so does the blow when it lands.
    EXPECT_EQ(std::count(player.mixer.played.begin() + sounds, player.mixer.played.end(), "clicksound"), 2);
    opponents.meet(player);
    fight_and_return(player, "EventStaffel");
    EXPECT_EQ(player.text_of("user_eventstage"), "4");
    // Taken before the flight, during which the map is exchanged; read later, both pictures would
    // be the same.
    const Picture map_before = player.wait_for("background_image").get<Image>().picture;
    player.shot("flight", 2.4f);
    player.shot("next-planet", 4);
    EXPECT_NE(player.wait_for("background_image").get<Image>().picture, map_before);
    // The next figure stands to the right of the present one, 200 to 280 units from centre to
    // centre.
    EXPECT_NEAR(player.find("player_to").bounds().centre().x - player.find("player_from").bounds().centre().x,
                240, 40);
    EXPECT_FALSE(fight_is_open(player));

    // One win short of the end: winning stage 51 gives 52, where the closing text replaces the
    // fight button and the next opponent.
    player.with_account([](Account& account) {
        account.progress.week.relay_stage = 51;
        account.energy.amount = 20;
    });
    player.start_at("EventStaffel");
    player.wait_for("btn_Fight");
    player.tap("btn_Fight");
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
        std::set<std::string> overlaps;
        player.each_frame = [&] {
            for (const char* figure : {"player_from", "player_to", "planet_from", "planet_to", "user_ufo"}) {
                const Object drawn = player.find(figure);
                for (const char* button : {"btn_ranking", "btn_info"}) {
                    const Object under = player.find(button);
                    // Figures and buttons may be absent in some frames, so both are checked before
                    // their bounds are taken. The set keeps each pair once, however many frames
                    // the overlap lasts.
                    if (drawn && under && !drawn.bounds().intersection(under.bounds()).empty()) {
                        overlaps.insert(fmt::format("{} over {}", figure, button));
                    }
                }
            }
        };
        player.wait(9);
        player.each_frame = {};
        EXPECT_THAT(overlaps, ::testing::IsEmpty());
        EXPECT_TRUE(player.can_reach(player.find("btn_info")));
    }
}

TEST(Events, TheRelayTrustsNeitherTheCardNorTheAddressItIsSent) {
    Player player;
    prepare(player);
    // One reply carries both: a card id that is a path instead of a number, and an info address,
    // base64-coded as the scene expects it, that names a local file. The first must end in a
    // message without a fight button, the second must open no link.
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
            // The player's own card bundle is removed just before the scene opens, so the relay
            // has to download it. Losing 0 replies lets that succeed, while 99 makes it fail, and
            // the stage then stays blank.
            std::filesystem::remove(bundle_file(card_bundle(user().Player_profil)));
            player.network.lose_reply("getUpdate", fails ? 99 : 0);
        });
        player.wait_for(fails ? "Messagebox" : "btn_Fight");
        EXPECT_EQ(player.sees("btn_Fight"), !fails);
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
            // Drops the copy already in memory, so that the blow has to turn to the file that is
            // now gone or damaged.
            bundles().release("asset_explosions");
        });
        player.tap("btn_Fight");
        // Arriving in the battle is the whole check: a fight held up by the missing blow would
        // never get here.
        player.wait_for_scene(player.options.battle_scene);
    }
}

TEST(Events, ARefusedStatusIsReportedAndLeavesTheWayBackOpen) {
    // Only the first entry spells out std::pair; the type of the list is deduced from it, and the
    // bare braces after it follow.
    for (const auto& [scene, request] : {std::pair("Arena", "getArenaTarget"),
                                         {"Event", "getEventStatus"},
                                         {"EventIdle", "getIdleEventStatus"},
                                         {"EventStaffel", "getEventStaffelStatus"},
                                         {"TaskMissions", "getMissionsStatus"}}) {
        Player player;
        prepare(player);
        player.network.refuse(request);
        player.start_at(scene);
        // The message is closed first, and then the scene's own back button must still lead to the
        // hub, although the scene never received its status.
        player.tap("Messagebox/btn_ok");
        player.tap("btn_back");
        player.wait_for_scene("MainScreen");
    }
}

// The wall opens as the scene starts, as every scene's but two does; a refusal builds no list.
