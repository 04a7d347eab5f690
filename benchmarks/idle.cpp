// How much of the processor the game takes while the player only looks: at the first screen, at the hub,
// in a battle that waits for a move, at the victory that ends an autoplayed battle, and at its rewards.

#include "journeys/harness/battle_driver.h"
#include "rest.h"

namespace {

using namespace journey;

constexpr double goal_percent = 40;

void measure_rest(Player& player, bench::FrameMeter& meter, const std::string& where) {
    bench::at_most("idle: share of one core " + where, bench::share_of_core_at_rest(player, meter),
                   goal_percent, "%");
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
    {
        // As a new player plays it: on the 3D board, left to autoplay.
        Player player;
        BattleDriver driver(player);
        driver.start_mission(101, 0);
        player.tap("autoplayButton_on");
        player.wait_for("TouchBlockEnd", 3000);
        bench::FrameMeter meter(player);
        measure_rest(player, meter, "at the victory");
        player.tap("btn_continue");
        player.wait_for_scene("Reward");
        measure_rest(player, meter, "at the reward screen");
    }
});

} // namespace
