// Whether the hub after a long evening of play is as light as a fresh one: every scene visited several times,
// a battle after each round, and back to the hub, every frame drawn as in play, in a real window on a display
// of its own. Such a window holds about 2 MiB more than one off screen, for its display's connection and the
// buffers that its pictures reach the display through.

#include <fmt/core.h>

#include "journeys/harness/evening.h"
#include "journeys/harness/own_display.h"
#include "rest.h"

namespace {

using namespace journey;

const bench::Benchmark evening("evening", [](const bench::Arguments& arguments) {
    const int rounds = arguments.empty() ? 3 : std::stoi(arguments[0]);
    const OwnDisplay display;
    Player player;
    player.start_at_hub();
    std::optional<bench::FrameMeter> meter(std::in_place, player, true);
    const double fresh_share = bench::share_of_core_at_rest(player, *meter);
    const double fresh_memory = bench::resident_mib();
    const double seconds = bench::milliseconds_of([&] { spend_an_evening(player, rounds); }) / 1000;
    meter.emplace(player, true);
    fmt::print(
        "an evening of {} rounds through {} scenes, with a battle each, took {:.0f} s; the hub before it "
        "took {:.0f} % of a core and {:.1f} MiB\n",
        rounds, evening_scenes().size(), seconds, fresh_share, fresh_memory);
    bench::at_most("idle: share of one core at the hub after an evening",
                   bench::share_of_core_at_rest(player, *meter), 40, "%");
    meter->report("hub after an evening");
    bench::at_most("memory at the hub after an evening", bench::resident_mib(), 170, "MiB");
});

} // namespace
