// ./bench soak [seed [minutes]]: a seeded monkey taps, drags and types through the game while replies get
// lost, refused or held back. It goes where its taps lead, and now and then to a scene that it has
// not seen yet. A crash, a logged error or a dead end ends it; so do balances that differ from the server's.

#include "bench.h"
#include "journeys/harness/monkey.h"

namespace {

using namespace journey;

/// Virtual seconds between the jumps to a scene that the taps have not led to.
constexpr double jump_every = 240;

void soak(const bench::Arguments& arguments) {
    const auto number = [&](size_t index, int otherwise) {
        return index < arguments.size() ? std::stoi(arguments[index]) : otherwise;
    };
    Player player;
    enter_scene(player, "MainScreen");
    Monkey monkey(player, static_cast<unsigned>(number(0, 1)));
    for (double left = 60.0 * number(1, 120); left > 0; left -= jump_every) {
        monkey.play(std::min(left, jump_every));
        const auto unseen = std::ranges::find_if(all_scenes(), [&](const std::string& scene) {
            return scene != "GameStart_Userdata" && !monkey.visited().contains(scene);
        });
        if (unseen != all_scenes().end()) {
            monkey.calm_down();
            enter_scene(player, *unseen);
        }
    }
    monkey.calm_down();
    const std::vector<std::string> differences = monkey.balance_differences();
    for (const std::string& difference : differences) {
        std::printf("%s\n", difference.c_str());
    }
    bench::at_most("balances shown that differ from the server's", static_cast<double>(differences.size()), 0,
                   "");
    // The first start's scene needs a device without an account, which the monkey never has.
    bench::at_least("scenes that the monkey got through", static_cast<double>(monkey.visited().size()),
                    static_cast<double>(all_scenes().size() - 1), "");
}

const bench::Benchmark benchmark("soak", soak, bench::Benchmark::Runs::only_when_named);

} // namespace
