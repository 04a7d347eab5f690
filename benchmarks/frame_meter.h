#pragma once

#include <thread>

#include "bench.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/player.h"

namespace bench {

/// Draws every frame that the player plays, and keeps how long its logic and the whole frame took.
class FrameMeter {
public:
    /// Off screen, unless `real_window`: then in a window on the display that DISPLAY names, which costs what
    /// a player's window costs, its swaps included.
    explicit FrameMeter(journey::Player& player, bool real_window = false)
        : player_(player), window_({.title = "Tavrinel", .off_screen = !real_window}) {
        player.each_frame = [this] {
            logic_.push_back(std::chrono::duration<double, std::milli>(player_.last_tick_work).count());
            whole_.push_back(logic_.back() + milliseconds_of([this] { draw(); }));
            if (paced_) {
                // As the game's own loop sleeps between its frames.
                next_ += std::chrono::microseconds(1'000'000 / engine::world().time.frame_cap);
                next_ = std::max(next_, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
                std::this_thread::sleep_until(next_);
            }
        };
    }
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter() { player_.each_frame = {}; }

    /// Whether each frame takes its time on the wall's clock, as in play, or follows the last at once.
    void pace(bool paced) {
        paced_ = paced;
        next_ = std::chrono::steady_clock::now();
    }

    void draw() {
        engine::world().draw(frame_);
        window_.show(frame_);
    }

    /// The 99th percentile of the frames since the last call, and of their logic, in milliseconds.
    std::pair<double, double> take() {
        return {percentile(std::exchange(whole_, {}), 99), percentile(std::exchange(logic_, {}), 99)};
    }

    void report(const std::string& where) {
        const auto [whole, logic] = take();
        at_most(where + ": 99 of 100 frames", whole, 33, "ms");
        at_most(where + ": their logic", logic, 2, "ms");
    }

private:
    journey::Player& player_;
    engine::Window window_;
    engine::Frame frame_;
    std::vector<double> logic_, whole_;
    bool paced_ = false;
    std::chrono::steady_clock::time_point next_;
};

} // namespace bench
