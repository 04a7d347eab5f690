// A long evening of play leaves the hub as light as a fresh one.

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/evening.h"

namespace {

using namespace journey;

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

TEST(Evening, AfterEverySceneAndABattleTheHubHoldsLittleMoreMemoryThanFresh) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps freed memory on purpose";
#endif
    Player player;
    // Drawn as in play, so that pictures are decoded and their textures come and go.
    engine::Window window({.off_screen = true});
    engine::Frame frame;
    player.each_frame = [&] {
        if (world().time.frame % 2 == 0) {
            world().draw(frame);
            window.show(frame);
        }
    };
    player.start_at_hub();
    player.wait(5);
    const double fresh = resident_mib();

    spend_an_evening(player, 1);
    player.wait(5);
    // What stays is what the heaps cannot hand back between blocks still in use: about 14 MiB, where they
    // kept every page of free memory before, about 34.
    EXPECT_LE(resident_mib() - fresh, 22) << "fresh at the hub: " << fresh << " MiB";
}

} // namespace
