#include <gmock/gmock.h>

#include "engine/draw/bitmap.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/own_display.h"
#include "journeys/harness/player.h"

using namespace journey;

namespace {

/// The share of the picture's 16 by 16 squares whose mean colour differs clearly from the expected one: more
/// than the gentle motion of a resting screen moves it between the last drawing of a window and the first of
/// another.
double differing(const engine::Bitmap& shown, const engine::Bitmap& expected) {
    if (shown.size != expected.size) {
        return 1;
    }
    constexpr int side = 16;
    const glm::ivec2 squares = (shown.size + side - 1) / side;
    std::vector<glm::ivec4> sums(squares.x * squares.y * 2, glm::ivec4(0));
    for (int y = 0; y < shown.size.y; ++y) {
        for (int x = 0; x < shown.size.x; ++x) {
            const int square = y / side * squares.x + x / side;
            sums[square * 2] += glm::ivec4(glm::ivec3(shown.at(x, y)), 1);
            sums[square * 2 + 1] += glm::ivec4(glm::ivec3(expected.at(x, y)), 1);
        }
    }
    int count = 0;
    for (size_t square = 0; square < sums.size(); square += 2) {
        const glm::ivec3 difference = glm::abs(glm::ivec3(sums[square] - sums[square + 1])) / sums[square].w;
        count += glm::max(difference.r, glm::max(difference.g, difference.b)) > 12;
    }
    return double(count) * 2 / double(sums.size());
}

/// Takes the window's picture first, since the new window hides part of it.
void expect_as_opened(Player& player, const std::string& moment) {
    SCOPED_TRACE(moment);
    player.shot(moment);
    const engine::Bitmap resized = player.window_picture();
    const engine::Bitmap opened = player.picture_in_new_window();
    EXPECT_LT(differing(resized, opened), 0.01);
}

} // namespace

TEST(ResizedWindow, ShowsWhatAWindowOpenedAtItsNewSizeShowsThroughFullScreenAndBack) {
    const OwnDisplay display;
    Player player;
    player.load();
    player.use_real_window();
    for (const glm::ivec2 size : {glm::ivec2(960, 540), {1100, 640}, {700, 600}}) {
        player.resize_window(size);
        expect_as_opened(player, fmt::format("{}x{}", size.x, size.y));
    }
    // With no window manager to grant it, F11 lays the window over the screen, and gives it back.
    player.press_full_screen_key();
    expect_as_opened(player, "full-screen");
    player.press_full_screen_key();
    expect_as_opened(player, "windowed-again");

    player.tap("StartPANEL");
    player.wait_for_scene("MainScreen");
    player.resize_window({1000, 560});
    expect_as_opened(player, "hub");
}

TEST(ResizedWindow, ShowsAStillBattleWholeThoughAPictureWasTakenJustBefore) {
    const OwnDisplay display;
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    battle.wait_for_turn();
    player.use_real_window();
    // A picture taken just before, which draws without showing, and a screen that is still but for a few
    // small parts: the window must still show all of it after the resize.
    player.shot("1280x720");
    player.resize_window({960, 540});
    expect_as_opened(player, "960x540");
}
