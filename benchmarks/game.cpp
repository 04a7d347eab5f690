// How the game feels on a machine without a graphics card: its start, its frames and its memory.

#include "bench.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/battle_driver.h"

namespace {

using namespace journey;

/// Draws every frame that the player plays, and keeps how long each took.
class FrameMeter {
public:
    explicit FrameMeter(Player& player) : player_(player) {
        player.each_frame = [this] {
            logic_.push_back(std::chrono::duration<double, std::milli>(player_.last_tick).count());
            whole_.push_back(logic_.back() + bench::milliseconds_of([this] { draw(); }));
        };
    }
    ~FrameMeter() { player_.each_frame = {}; }

    void draw() {
        world().draw(frame_);
        window_.capture(frame_);
    }

    void report(const std::string& where) {
        bench::at_most(where + ": 99 of 100 frames", bench::percentile(std::exchange(whole_, {}), 99), 33,
                       "ms");
        bench::at_most(where + ": their logic", bench::percentile(std::exchange(logic_, {}), 99), 2, "ms");
    }

private:
    Player& player_;
    Window window_{{.off_screen = true}};
    Frame frame_;
    std::vector<double> logic_, whole_;
};

const bench::Benchmark start("start", [](const bench::Arguments&) {
    std::optional<Player> player;
    std::optional<FrameMeter> meter;
    const double first_picture = bench::milliseconds_of([&] {
        meter.emplace(player.emplace());
        player->launch();
    });
    bench::at_most("server, window and first picture", first_picture, 400, "ms");

    meter.reset();
    player->start_at_hub();
    meter.emplace(*player);
    player->wait(10);
    meter->report("hub");
    bench::at_most("memory at the hub", bench::resident_mib(), 170, "MiB");
});

const bench::Benchmark battle("battle", [](const bench::Arguments&) {
    Player player;
    BattleDriver driver(player);
    driver.start_mission(101, 0);
    FrameMeter meter(player);
    player.tap("autoplayButton_on");
    player.wait(60);
    meter.report("3D battle");
    player.preferences.set_int("Animation", 1);
    player.wait(40);
    meter.report("flat battle");
    bench::at_most("memory in battle", bench::resident_mib(), 260, "MiB");
});

} // namespace
