// Measures nothing: the tests run it through the runner to see that each benchmark starts as a process of
// its own that can draw.

#include "frame_meter.h"

namespace {

const bench::Benchmark check(
    "runner-check",
    [](const bench::Arguments&) {
        journey::Player player;
        bench::FrameMeter meter(player);
        player.launch();
        meter.draw();
        bench::at_least("frames drawn by a benchmark of its own", 1, 1, "frames");
    },
    bench::Benchmark::Runs::only_when_named);

} // namespace
