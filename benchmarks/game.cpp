// How the game feels on a machine without a graphics card: its start, its frames and its memory. The memory is
// taken in a real window on a display of its own, which holds about 2 MiB more than one off screen.

#include "frame_meter.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/own_display.h"

namespace {

using namespace journey;

using bench::FrameMeter;

/// The frames are timed off screen, where the display's own load does not reach them; memory is what a
/// player's window holds, so it is taken after a few seconds drawn in a real window on a display of its own.
/// The display must outlive the meter.
void in_real_window(Player& player, std::optional<FrameMeter>& meter, std::optional<OwnDisplay>& display) {
    meter.reset();
    display.emplace();
    meter.emplace(player, true);
    player.wait(3);
}

const bench::Benchmark start("start", [](const bench::Arguments&) {
    std::optional<OwnDisplay> display;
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
    in_real_window(*player, meter, display);
    bench::at_most("memory at the hub", bench::resident_mib(), 170, "MiB");
});

const bench::Benchmark battle("battle", [](const bench::Arguments&) {
    std::optional<OwnDisplay> display;
    Player player;
    BattleDriver driver(player);
    driver.start_mission(101, 0);
    std::optional<FrameMeter> meter(std::in_place, player);
    player.tap("autoplayButton_on");
    player.wait(60);
    meter->report("3D battle");
    player.preferences.set_int("Animation", 1);
    player.wait(40);
    meter->report("flat battle");
    in_real_window(player, meter, display);
    bench::at_most("memory in battle", bench::resident_mib(), 260, "MiB");
});

} // namespace
