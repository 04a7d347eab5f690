#pragma once

#include <sys/resource.h>

#include "frame_meter.h"

namespace bench {

/// The processor time that the game takes over a rest of `seconds`, every frame drawn, as a share of one
/// core. The rest is played at the game's own pace, a frame every 1 / `frame_cap` seconds of the clock
/// on the wall: drawn back to back, as virtual time would draw them, the renderer's threads never sleep
/// and its caches stay warm, and a real window's frames cost about a third more than such a count says.
inline double share_of_core_at_rest(journey::Player& player, FrameMeter& meter, float seconds = 10) {
    const auto processor_seconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds_of = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        };
        return seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    };
    player.wait(2);
    meter.take();
    const double before = processor_seconds();
    meter.pace(true);
    player.wait(seconds);
    meter.pace(false);
    return 100 * (processor_seconds() - before) / seconds;
}

} // namespace bench
