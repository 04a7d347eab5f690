// How much of the processor the game takes while the player only looks: at the first screen, at the hub,
// in a battle that waits for a move, at the victory that ends an autoplayed battle, at its rewards, and in
// every other scene. None of them may take more than 15 % of a core. Each is measured
// in a real window on a display of its own, its frames paced as the game paces them, so that the figures are
// what a player's machine pays.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "every_scene.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/own_display.h"
#include "rest.h"

namespace {

using namespace journey;

constexpr double goal_percent = 15;
/// The other scenes, of which only the busiest is held to the goal, rest for less.
constexpr float other_rest = 5;

double measure_rest(Player& player, bench::FrameMeter& meter, const std::string& where, double goal) {
    const double share = bench::share_of_core_at_rest(player, meter);
    bench::at_most("idle: share of one core " + where, share, goal, "%");
    return share;
}

/// The busiest scene at rest but the hub, of those named or of all, and its share; each is printed.
std::pair<std::string, double> busiest_other_scene(const std::vector<std::string>& named) {
    std::pair<std::string, double> busiest{"", 0};
    for (const bench::Scene& scene : bench::every_scene()) {
        if (scene.name == "MainScreen" ||
            (!named.empty() && std::ranges::find(named, scene.name) == named.end())) {
            continue;
        }
        Player player;
        bench::own_cards(player, 20);
        bench::enter(player, scene);
        if (scene.settle) {
            scene.settle(player);
        }
        bench::FrameMeter meter(player, true);
        const double share = bench::share_of_core_at_rest(player, meter, other_rest);
        fmt::print("      {:<20} {:6.2f} %\n", scene.name, share);
        std::fflush(stdout);
        if (share > busiest.second) {
            busiest = {scene.name, share};
        }
    }
    return busiest;
}

/// `./bench idle [first] [hub] [battle] [victory] [others] [Scene...]` measures only the parts named, and
/// of the other scenes only those named.
const bench::Benchmark idle("idle", [](const bench::Arguments& arguments) {
    const std::vector<std::string> parts = {"first", "hub", "battle", "victory", "others"};
    std::vector<std::string> wanted_parts, scenes;
    for (const std::string& argument : arguments) {
        (std::ranges::find(parts, argument) != parts.end() ? wanted_parts : scenes).push_back(argument);
    }
    if (!scenes.empty()) {
        wanted_parts.push_back("others");
    }
    const auto wanted = [&](const std::string& part) {
        return wanted_parts.empty() || std::ranges::find(wanted_parts, part) != wanted_parts.end();
    };
    const OwnDisplay display;
    if (wanted("first")) {
        Player player;
        bench::FrameMeter meter(player, true);
        player.launch();
        // The form to create an account, after the makers' logos and the loader.
        player.wait_for("InputField_PlayerName");
        measure_rest(player, meter, "at the first screen", goal_percent);
    }
    if (wanted("hub")) {
        Player player;
        player.start_at_hub();
        bench::FrameMeter meter(player, true);
        measure_rest(player, meter, "at the hub", goal_percent);
    }
    if (wanted("battle")) {
        Player player;
        BattleDriver driver(player);
        driver.start_mission(101, 0);
        bench::FrameMeter meter(player, true);
        measure_rest(player, meter, "in a battle that waits for a move", goal_percent);
    }
    if (wanted("victory")) {
        // As a new player plays it: on the 3D board, left to autoplay.
        Player player;
        BattleDriver driver(player);
        driver.start_mission(101, 0);
        player.tap("autoplayButton_on");
        player.wait_for("TouchBlockEnd", 3000);
        bench::FrameMeter meter(player, true);
        measure_rest(player, meter, "at the victory", goal_percent);
        player.tap("btn_continue");
        player.wait_for_scene("Reward");
        measure_rest(player, meter, "at the reward screen", goal_percent);
    }
    if (wanted("others")) {
        const auto [name, share] = busiest_other_scene(scenes);
        bench::at_most(
            fmt::format("idle: share of one core at the busiest other scene, {}", name), share, goal_percent, "%");
    }
});

} // namespace
