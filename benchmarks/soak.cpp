// ./bench soak [seed [minutes]]: a seeded monkey taps and drags through the game while replies get lost or
// refused. Any error that the game logs ends it.

#include <random>
#include <set>

#include "bench.h"
#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "server/core/call.h"

namespace {

using namespace journey;

/// Scenes that nothing leads out of but a restart.
const std::set<std::string> dead_ends{"Service", "Banned"};

void make_rich(server::Call& call) {
    server::Account& account = call.account();
    account.level = 10;
    account.gold = account.diamonds = account.runes = 20000;
    for (const int card : {1, 1, 13, 13}) {
        server::give_card(account, call.tables, card, 3);
    }
}

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void act() {
        if (one_in(60) && !player_.requests().empty()) {
            const std::string& endpoint = player_.requests()[random_() % player_.requests().size()].endpoint;
            one_in(2) ? player_.network.lose_reply(endpoint) : player_.network.refuse(endpoint);
        }
        player_.press(some_target());
        if (one_in(6)) {
            player_.move(some_target());
        } else if (one_in(20)) {
            player_.wait(1.1f);
        }
        player_.release();
        player_.wait(static_cast<float>(random_() % 5) / 10);
    }

private:
    bool one_in(unsigned n) { return random_() % n == 0; }

    /// The middle of a button or card that the pointer can reach, and now and then any place at all.
    Vec2 some_target() {
        std::vector<Object> targets;
        for (const Object& root : world().roots()) {
            collect_targets(root, targets);
        }
        std::ranges::shuffle(targets, random_);
        const auto target =
            std::ranges::find_if(targets, [this](const Object& object) { return player_.can_reach(object); });
        if (target == targets.end() || one_in(10)) {
            return Vec2(random_() % 1920, random_() % 1080) - Vec2(960, 540);
        }
        return target->bounds().centre();
    }

    static void collect_targets(const Object& object, std::vector<Object>& targets) {
        if (object.active()) {
            if (object.find_component<Control>() || object.find_component<CardTile>()) {
                targets.push_back(object);
            }
            for (const Object& child : object.children()) {
                collect_targets(child, targets);
            }
        }
    }

    Player& player_;
    std::mt19937 random_;
};

void soak(const bench::Arguments& arguments) {
    const auto number = [&](size_t index, int otherwise) {
        return index < arguments.size() ? std::stoi(arguments[index]) : otherwise;
    };
    Player player;
    player.with_account().server.run_as(player.credentials.user_id, make_rich);
    player.preferences.set_int("Animation", 2);
    player.start_at_hub();

    Monkey monkey(player, number(0, 1));
    std::set<std::string> visited;
    for (double left = 60 * number(1, 120); left > 0;) {
        const double before = world().time.steady;
        monkey.act();
        left -= world().time.steady - before;
        visited.insert(world().scene_name());
        if (dead_ends.contains(world().scene_name())) {
            player.launch();
        }
    }
    bench::at_least("scenes that the monkey got through", static_cast<double>(visited.size()), 12, "");
}

const bench::Benchmark benchmark("soak", soak, bench::Benchmark::Runs::only_when_named);

} // namespace
