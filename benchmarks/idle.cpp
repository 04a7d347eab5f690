// How much of the processor the game takes while the player only looks: at the first screen, at the hub
// and in a battle that waits for a move.

#include <sys/resource.h>

#include "frame_meter.h"
#include "journeys/harness/battle_driver.h"

namespace {

using namespace journey;

constexpr float rest_seconds = 10;
constexpr double goal_percent = 40;

double processor_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor time that the game's frames take over a rest of `rest_seconds`, as a share of one core.
void measure_rest(Player& player, bench::FrameMeter& meter, const std::string& where) {
    player.wait(2);
    meter.take();
    const double before = processor_seconds();
    player.wait(rest_seconds);
    const double share = 100 * (processor_seconds() - before) / rest_seconds;
    bench::at_most("idle: share of one core " + where, share, goal_percent, "%");
}

const bench::Benchmark idle("idle", [](const bench::Arguments&) {
    {
        Player player;
        bench::FrameMeter meter(player);
        player.launch();
        measure_rest(player, meter, "at the first screen");
    }
    {
        Player player;
        player.start_at_hub();
        bench::FrameMeter meter(player);
        measure_rest(player, meter, "at the hub");
    }
    {
        Player player;
        BattleDriver driver(player);
        driver.start_mission(101, 0);
        bench::FrameMeter meter(player);
        measure_rest(player, meter, "in a battle that waits for a move");
    }
});

} // namespace
