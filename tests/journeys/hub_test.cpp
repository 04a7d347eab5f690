/*
 * Plays through the hub's own behaviour: the account's figures, refills over time, retries after
 * lost replies, the error and pause windows, and the starry backdrop. Each test builds its own
 * Player, sets up the account or network before the hub starts, then acts through taps, keys and
 * the clock and reads the result from the screen.
 */
#include <gmock/gmock.h>

#include "engine/scene/library.h"
#include "journeys/harness/player.h"

using namespace journey;
using namespace std::chrono_literals;

TEST(Hub, ShowsTheAccountAndKeepsLockedBattlesShut) {
    Player player;
    player.with_account([](server::Account& account) {
        account.level = 2;
        account.gold = 12345;
        account.statistics.win = 7;
    });
    player.start_at_hub();
    EXPECT_EQ(player.text_of("Text_Name"), "Stargazer");
    EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), "12345");
    player.shot();

    player.tap("_UserInfo");
    EXPECT_EQ(player.text_of("wins"), "7");
    player.shot("statistics");
    player.tap("statistik/btn_close");

    player.tap("btn_fight");
    player.shot("battle-types");
    // At level 2 the arena is open while the online battle is still locked.
    EXPECT_TRUE(player.can_reach(player.find("btn_arena")));
    EXPECT_FALSE(player.can_reach(player.find("btn_online")));
}

TEST(Hub, RefillsAndThePremiumPassFollowTheClock) {
    Player player;
    player.with_account([&](server::Account& account) {
        account.energy.amount = 3;
        account.arena_tickets.amount = 3;
        account.premium_until = player.now() + 2h;
    });
    player.start_at_hub();
    EXPECT_EQ(player.text_of("Text_VIP_TIME"), tr(1180, "00"));
    player.shot("refills");

    // However far the clock jumps, a tick adds one of each at most.
    player.pass_time(95min);
    // Game time has to run on for a tick to notice the jump of the clock.
    player.wait(1);
    EXPECT_EQ(user().Battery, 3 + 1);
    EXPECT_EQ(player.text_of("Stats_Ticket/Text_Value"), "4");

    // With the 95 minutes before, 11 hours 35 minutes have gone by, well past the two hours of the
    // pass.
    player.pass_time(10h);
    player.wait(1);
    // Past the refill times the tickets are raised to five, while the energy waits for the server's next reply.
    EXPECT_EQ(user().Battery, 3 + 1);
    EXPECT_EQ(player.text_of("Stats_Ticket/Text_Value"), "5");
    EXPECT_EQ(player.text_of("Text_Energy"), "");
    EXPECT_EQ(player.text_of("Text_Ticket"), "");
    EXPECT_FALSE(player.sees("_PremiumPass"));
    // Looked up from the root of the world, because the pass is no longer in sight.
    EXPECT_EQ(Object(&world().root()).find("Text_VIP_TIME").text(), "OVER");
}

TEST(Hub, ALostReplyIsAskedForAgainUnderTheSameKey) {
    Player player;
    // Two lost replies make three requests: the first and one for each tap on retry.
    player.network.lose_reply("getHomescreenNewsInfo", 2);
    player.start_at_hub();
    player.shot("retry");
    player.tap("btn_retry");
    player.tap("btn_retry");
    EXPECT_FALSE(player.sees("RepeateWindow"));

    std::set<std::string> keys;
    for (const auto& [endpoint, request] : player.requests()) {
        if (endpoint == "getHomescreenNewsInfo") {
            keys.insert(request.headers.at("Idempotency-Key"));
        }
    }
    EXPECT_EQ(player.network.count("getHomescreenNewsInfo"), 3);
    // The server has carried out each of the three, so only a shared key can tell it that they are
    // one request. The set folds equal keys into one.
    EXPECT_EQ(keys.size(), 1);
}

TEST(Hub, APlainErrorWindowClosesOrEndsTheGameAtOnce) {
    Player player;
    player.start_at_hub();
    // Clears the screen, so that nothing of the hub can take the taps meant for the window.
    for (const Object& root : world().roots()) {
        root.hide();
    }
    world().assets.library().add("error_window.xml", R"(<library><template name="error_window">
      <object name="ErrorWindow" size="1000 500"><object name="Buttons" flow="row" gap="40">
        <use template="button" name="btn_close_error" label="1000_ok" press="Common_API_ERROR.API_REQUEST_AGAIN">
          <Common_API_ERROR/></use>
        <use template="button" name="btn_end_game" label="1009_quit" press="Common_API_ERROR.GAME_QUIT">
          <Common_API_ERROR/></use>
      </object></object></template></library>)");
    const Object window = world().assets.prefab("error_window").instantiate({});
    player.tap("btn_close_error");
    EXPECT_FALSE(window.active());
    EXPECT_FALSE(player.device.quit_requested());
    // The first button has hidden the window, so it must be shown again before the second can be
    // tapped.
    window.show();
    player.tap("btn_end_game");
    EXPECT_TRUE(player.device.quit_requested());
}

TEST(Hub, TheBackKeyPausesAndOffersToQuit) {
    Player player;
    player.start_at_hub();
    player.press_key(Key::escape);
    player.shot("pause");
    // The back key only pauses; the window's button ends the pause.
    player.press_key(Key::escape);
    EXPECT_TRUE(player.sees("PauseCanvas"));
    player.tap("btn_resume");
    // Reaching a button of the hub proves that the pause window no longer covers it.
    EXPECT_TRUE(player.can_reach(player.find("btn_fight")));

    player.press_key(Key::escape);
    player.tap("btn_quit_game");
    EXPECT_TRUE(player.device.quit_requested());
}

TEST(Hub, TheStarsDriftAndComeRoundWithoutEverRunningOut) {
    Player player;
    player.start_at_hub();
    const Object stars = player.find("Backdrop/Stars");
    const std::vector<Object> sparks = stars["Spin"].children();
    const Vec3 first = sparks.front().position();
    // Long enough for the drift to carry each star more than once round.
    player.wait(650);
    // The field is 2400 wide, from -1200 to 1200, so a drift beyond -2400 has carried each star
    // past a full width.
    EXPECT_LT(stars["Drift"].local_position().x, -2400);
    EXPECT_NE(sparks.front().position(), first);
    int in_sight = 0;
    for (const Object& spark : sparks) {
        // Measured in the frame of the whole field, so that both drift and spin count.
        const Vec3 at = stars.to_local(spark.position());
        // One unit beyond the edge is allowed for rounding.
        EXPECT_LE(std::abs(at.x), 1201);
        EXPECT_LE(std::abs(at.y), 1001);
        in_sight += std::abs(at.x) < 960 && std::abs(at.y) < 540;
    }
    // The view of 1920 by 1080 covers about 43% of a field of 2400 by 2000. Evenly spread stars
    // therefore clear a quarter with room to spare, while a field that empties on one side would
    // not.
    EXPECT_GT(in_sight, static_cast<int>(sparks.size()) / 4);
}
