#include <gmock/gmock.h>

#include "journeys/harness/player.h"

using namespace journey;

TEST(FullScreen, TheGameIsLaidOutForWhatItsWindowDrawsThroughFullScreenAndBack) {
    Player player;
    player.window_size = {900, 700};
    player.start_at_hub();
    player.use_window();
    for (const char* moment : {"full-screen", "windowed-again"}) {
        SCOPED_TRACE(moment);
        player.press_full_screen_key();
        player.wait(0.5f);
        // A window off screen keeps its picture's size, as one does that no window manager lets fill the
        // screen.
        EXPECT_EQ(world().input().window_size, Vec2(900, 700));
        const Rect window = Rect::around({0, 0}, world().visible_size());
        EXPECT_EQ(window.intersection(player.find("btn_settings").bounds()),
                  player.find("btn_settings").bounds());
        player.shot(moment);
    }
}
