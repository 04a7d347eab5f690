// How the game feels on a machine without a graphics card: its start, its frames and its memory.

#include "frame_meter.h"
#include "journeys/harness/battle_driver.h"

namespace {

using namespace journey;

using bench::FrameMeter;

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
