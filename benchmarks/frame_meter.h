#pragma once

#include "bench.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/player.h"

namespace bench {

/// Draws every frame that the player plays, and keeps how long its logic and the whole frame took.
class FrameMeter {
public:
    explicit FrameMeter(journey::Player& player) : player_(player) {
        player.each_frame = [this] {
            logic_.push_back(std::chrono::duration<double, std::milli>(player_.last_tick_work).count());
            whole_.push_back(logic_.back() + milliseconds_of([this] { draw(); }));
        };
    }
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter() { player_.each_frame = {}; }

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
    engine::Window window_{{.off_screen = true}};
    engine::Frame frame_;
    std::vector<double> logic_, whole_;
};

} // namespace bench
