// Whether a long session holds its memory: many battles and many changes of scene in one run of the game.

#include <fmt/core.h>

#include "bench.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/battle_driver.h"

namespace {

using namespace journey;

/// A round through the scenes that a player visits most, each reached as its button would.
constexpr void (SwitchScenes::*round_trip[])() = {
    &SwitchScenes::Jump_To_Database_Scene,      &SwitchScenes::Jump_To_Team_Scene2,
    &SwitchScenes::Jump_To_Laden_Scene,         &SwitchScenes::Jump_To_StoryMissions_Scene,
    &SwitchScenes::Jump_To_Arena_Scene,         &SwitchScenes::Jump_To_Inventar_Scene,
    &SwitchScenes::Jump_To_Team_Scene,          &SwitchScenes::Jump_To_Player_Sell_Scene,
    &SwitchScenes::Jump_To_Settings_Scene,      &SwitchScenes::Jump_To_TaskMissions_Scene,
    &SwitchScenes::Jump_To_Event_Scene_Staffel, &SwitchScenes::Jump_To_Clan_Scene,
    &SwitchScenes::Jump_To_Online_Screen,       &SwitchScenes::Jump_To_HomeScreen_Scene,
    &SwitchScenes::Jump_To_Fusion_Scene,        &SwitchScenes::Jump_To_MainScreen_Scene,
};

/// Goes to each scene of the round in turn, `changes` times in all.
void change_scenes(Player& player, int changes) {
    for (int change = 0; change < changes; ++change) {
        const auto jump = round_trip[change % std::size(round_trip)];
        (scenes().*jump)();
        player.wait_until("the next scene", [] { return !scenes().switching(); });
        player.wait_for_scene(world().scene_name());
        player.wait(0.5f);
    }
}

/// A story battle from the hub, won by autoplay, and back through the reward screen.
void battle(Player& player) {
    BattleDriver driver(player);
    player.with_account([](server::Account& account) { account.energy.amount = 500; });
    battle_load().save_missiondetails(101, "normal");
    scenes().Jump_To_Battle_Scene();
    driver.autoplay_to_reward();
    driver.leave_reward();
    player.wait_until("the way back", [] { return !scenes().switching(); });
    player.wait_for_scene(world().scene_name());
}

const bench::Benchmark benchmark("memory", [](const bench::Arguments& arguments) {
    const int battles = arguments.empty() ? 50 : std::stoi(arguments[0]);
    const int changes = arguments.size() < 2 ? 200 : std::stoi(arguments[1]);
    Player player;
    player.preferences.set_int("Animation", 2);
    player.start_at_hub();
    // Drawn now and then, so that the textures come and go as in play, at a fraction of the time.
    Window window({.off_screen = true});
    Frame frame;
    player.each_frame = [&] {
        if (world().time.frame % 6 == 0) {
            world().draw(frame);
            window.show(frame);
        }
    };
    // Twice through everything, so that what stays for good, and the caches of pictures and letters, are
    // full.
    battle(player);
    change_scenes(player, 2 * std::size(round_trip));
    player.network.sent.clear();
    const double start = bench::resident_mib();

    for (int done = 0; done < std::max(battles, changes / 4); ++done) {
        if (done < battles) {
            battle(player);
        }
        change_scenes(player, std::min(4, changes - 4 * done));
        // The harness keeps every request; that is not the game's memory.
        player.network.sent.clear();
        if (done % 10 == 9) {
            fmt::print("  after {} rounds: {:.1f} MiB\n", done + 1, bench::resident_mib());
        }
    }
    const double end = bench::resident_mib();
    fmt::print(
        "resident memory after two rounds, and after {} battles and {} scene changes: {:.1f}, "
        "{:.1f} MiB\n",
        battles, changes, start, end);
    bench::at_most(fmt::format("memory growth over {} battles and {} scene changes", battles, changes),
                   end - start, 10, "MiB");
});

} // namespace
