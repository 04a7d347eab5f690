// ./bench soak [seed [minutes [bundle]]]: a seeded monkey taps, drags and types through the game while replies
// get lost, refused or held back. It goes where its taps lead, and now and then to a scene that it has not
// seen yet, or to any once it has seen all. With a bundle named, the device now and then forgets that it has
// it and fetches it again. A crash, a logged error or a dead end ends it, with the seed and the monkey's last
// steps; so do balances that differ from the server's.

#include "bench.h"
#include "journeys/harness/monkey.h"

namespace {

using namespace journey;

/// Virtual seconds between the jumps to another scene.
constexpr double jump_every = 240;

void soak(const bench::Arguments& arguments) {
    const auto number = [&](size_t index, int otherwise) {
        return index < arguments.size() ? std::stoi(arguments[index]) : otherwise;
    };
    const auto seed = static_cast<unsigned>(number(0, 1));
    std::printf("seed %u\n", seed);
    Player player;
    enter_scene(player, "MainScreen");
    Monkey monkey(player, seed);
    if (arguments.size() > 2) {
        monkey.refetched_bundle = arguments[2];
    }
    // The first start's scene needs a device without an account, which the monkey never has.
    std::vector<std::string> scenes(all_scenes().begin() + 1, all_scenes().end());
    std::mt19937 jumps(seed);
    std::vector<std::string> differences;
    try {
        for (double left = 60.0 * number(1, 120); left > 0; left -= jump_every) {
            monkey.play(std::min(left, jump_every));
            if (left <= jump_every) {
                break;
            }
            const auto unseen = std::ranges::find_if(
                scenes, [&](const std::string& scene) { return !monkey.visited().contains(scene); });
            monkey.calm_down();
            enter_scene(player, unseen != scenes.end() ? *unseen : scenes[jumps() % scenes.size()]);
        }
        monkey.calm_down();
        differences = monkey.balance_differences();
    } catch (const std::exception& failure) {
        const std::string told = failure.what();
        throw std::runtime_error(told.find("The monkey of seed") != told.npos
                                     ? told
                                     : fmt::format("{}\nThe monkey of seed {}, its last steps:\n{}", told,
                                                   seed, monkey.last_steps()));
    }
    for (const std::string& difference : differences) {
        std::printf("%s\n", difference.c_str());
    }
    bench::at_most("balances shown that differ from the server's", static_cast<double>(differences.size()), 0,
                   "");
    bench::at_least("scenes that the monkey got through", static_cast<double>(monkey.visited().size()),
                    static_cast<double>(scenes.size()), "");
}

const bench::Benchmark benchmark("soak", soak, bench::Benchmark::Runs::only_when_named);

} // namespace
