#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

/// The speed button in sight.
Object speed_button(const Player& player) {
    for (const Object& button : player.find("speedButtons").children()) {
        if (button.shown()) {
            return button;
        }
    }
    return {};
}

} // namespace

TEST(AutoplayBanner, ComesWhenAutoplayIsSwitchedOnAndGoesAsAHintGoesInBothScenes) {
    for (const char* scene : {"Tavrinel3D", "Tavrinel"}) {
        SCOPED_TRACE(scene);
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.start_mission(101, 0);
        battle.wait_for_turn();
        EXPECT_FALSE(player.sees("AutoplayBanner"));
        player.network.hold("battleTurn");
        // A quick click switches autoplay on with its press and its release in one frame; that press is not
        // the next one.
        player.click("autoplayButton_on");
        player.wait(0.5f);
        EXPECT_TRUE(player.sees("AutoplayBanner"));
        player.shot("autoplay-banner");

        // A press on the board, which the touch block takes, clicks nothing.
        player.tap_at(player.find("Board").bounds().centre());
        EXPECT_TRUE(player.sees("AutoplayBanner"));

        // The next press that clicks takes it away, and autoplay plays on.
        player.tap(speed_button(player));
        EXPECT_FALSE(player.sees("AutoplayBanner"));
        EXPECT_TRUE(player.sees("autoplayButton_off"));
        // Nor does the quit panel bring it back with the buttons.
        player.tap("btn_quit");
        player.tap("quitPanel/btn_no");
        EXPECT_TRUE(player.sees("autoplayButton_off"));
        EXPECT_FALSE(player.sees("AutoplayBanner"));

        // Switched off and on again, it says so again, and goes with autoplay's end.
        player.tap("autoplayButton_off");
        player.tap("autoplayButton_on");
        EXPECT_TRUE(player.sees("AutoplayBanner"));
        player.network.refuse("battleTurn");
        player.network.release("battleTurn");
        player.wait_for("Messagebox/btn_ok");
        EXPECT_TRUE(player.sees("autoplayButton_on"));
        EXPECT_FALSE(player.sees("AutoplayBanner"));
    }
}
