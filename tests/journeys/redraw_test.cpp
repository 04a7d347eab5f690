// A window that keeps its picture draws a frame that changed little only where it changed. What it then
// shows has to be what drawing the whole frame would show.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/draw/bitmap.h"
#include "engine/draw/frame_pacer.h"
#include "engine/draw/window.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

/// Shows every frame in a window of its own, as the game does, and now and then compares the picture with
/// the whole frame drawn anew in the same window, whose pictures are decoded alike. Counts the pixels that
/// differ by more than the rounding of a picture laid over the others. The window then draws its next frame whole, and the two after it where they changed.
struct Comparison {
    explicit Comparison(Player& player)
        : pixels(player.window_size),
          window({.width = int(player.window_size.x), .height = int(player.window_size.y), .off_screen = true}) {}

    void frame() {
        engine::Frame frame;
        world().draw(frame);
        // The window shows the last frame that it drew, which its pacer chose as this one does.
        const engine::FramePacer::Redraw redraw = pacer.wants(frame.items(), pixels);
        window.show(frame);
        if (!redraw) {
            return;
        }
        partly += redraw.only.has_value();
        if (++frames % 3 == 0) {
            engine::Frame drawn;
            drawn.items() = *redraw.items;
            const engine::Bitmap picture = window.shown(), redrawn = window.capture(drawn);
            pacer.forget();
            // A picture laid over the frame (`Overlay`) may round a channel differently by a level or two.
            for (size_t index = 0; index < picture.pixels.size(); ++index) {
                const glm::ivec4 apart = glm::abs(glm::ivec4(picture.pixels[index]) - glm::ivec4(redrawn.pixels[index]));
                differing += std::max({apart.r, apart.g, apart.b}) > 2;
            }
            ++compared;
        }
    }

    const glm::ivec2 pixels;
    engine::FramePacer pacer;
    engine::Window window;
    int frames = 0, compared = 0, partly = 0;
    size_t differing = 0;
};

TEST(Redraw, AFrameDrawnOnlyWhereItChangedShowsWhatTheWholeFrameWould) {
    Player player;
    BattleDriver battle(player);
    battle.start_first_battle_with_hints();
    Comparison comparison(player);
    player.each_frame = [&] { comparison.frame(); };
    // The first hint's hand bobs over a resting board, the cards breathe and the clock ticks; then a move
    // is chosen, which marks squares and opens the piece's panel.
    player.wait(3);
    player.wait_for("pnl_2_5");
    player.tap("pnl_2_5");
    player.wait(1.5f);
    player.tap("pnl_4_5");
    player.wait(1.5f);
    player.each_frame = {};
    EXPECT_GT(comparison.compared, 20);
    EXPECT_GT(comparison.partly, 60);
    EXPECT_EQ(comparison.differing, 0u);
}

} // namespace
