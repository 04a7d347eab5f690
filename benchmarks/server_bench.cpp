// How quickly the server answers a turn: alone, and with many players at once.

#include "bench.h"
#include "support/crypto.h"
#include "tables/tables.h"
#include "testing/folders.h"
#include "testing/server/api_client.h"
#include "testing/server/server_process.h"

#include <fmt/core.h>

#include <future>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The main story's last battle, whose opponents are the strongest.
int last_battle(const tables::Tables& tables) {
    int last = 0;
    for (const tables::StoryMission& mission : tables.story.missions) {
        // The last battle in the table's order wins, not the highest id. A mission without a
        // battle leaves the value alone, and a story without battles gives 0.
        last = mission.is_battle() ? mission.id : last;
    }
    return last;
}

/// Accounts in a data folder that may play every mission without end, with cards at the top level.
std::vector<server::Credentials> prepare_veterans(const std::filesystem::path& folder, int count,
                                                  const tables::Tables& tables) {
    // This server ends with the function, so the folder is free again when Stage starts a separate
    // process on it.
    server::Server server({.data_dir = folder});
    std::vector<server::Credentials> veterans;
    for (int number = 0; number < count; ++number) {
        veterans.push_back(server.create_account(fmt::format("Veteran{}", number)));
        server.edit_account(veterans.back().user_id, [&](server::Account& account) {
            account.energy.amount = 1'000'000;
            for (const tables::StoryMission& mission : tables.story.missions) {
                account.story[mission.id] = {true, true, true, true};
            }
            for (server::Unit& unit : account.units) {
                unit.card_lvl = tables.cards.at(unit.card_id).top_level();
            }
        });
    }
    return veterans;
}

/// Plays random legal moves, battle after battle, with idempotency keys as the game sends them.
class RandomPlayer {
public:
    RandomPlayer(const std::string& url, const server::Credentials& credentials, int mission,
                 std::string difficulty)
        : client_(url, credentials),
          mission_(mission),
          difficulty_(std::move(difficulty)),
          random_(credentials.user_id) {}

    /// Milliseconds from sending a turn to having read the reply. Throws unless it is accepted.
    double take_turn() {
        // No moves are left before the first turn, after a reply that offers none, and after a
        // failed request. A new battle is then started outside the measured time.
        if (moves_.empty()) {
            send([&] { return client_.start_mission(mission_, difficulty_); });
        }
        // This must be a copy: send() empties moves_ before it makes the request, and a reference
        // would then point to a string that is gone.
        const std::string turn = moves_.at(random_() % moves_.size());
        return bench::milliseconds_of([&] { send([&] { return client_.play(turn); }); });
    }

private:
    void send(const std::function<protocol::Data()>& request) {
        client_.idempotency_key = support::random_hex(16);
        // Emptied before the request, so that when it throws, the next take_turn() starts a new
        // battle instead of playing a move from an old position.
        moves_.clear();
        const protocol::Data reply = request();
        if (reply.Authentication != protocol::accepted) {
            throw std::runtime_error(reply.error.info);
        }
        for (const int id : protocol::Team::numbers()) {
            for (const protocol::CARDPossibleMove& move : reply.battledata.piece(id).CARD_Possible_Moves) {
                // The row comes before the column: piece 5 going to y 3, x 4 is written
                // "5/3/4/0/0/0/null".
                moves_.push_back(fmt::format("{}/{}/{}/0/0/0/null", id, move.y, move.x));
            }
        }
    }

    testing::ApiClient client_;
    int mission_;
    std::string difficulty_;
    std::minstd_rand random_;
    std::vector<std::string> moves_;
};

/// A server process with prepared accounts.
struct Stage {
    explicit Stage(int players) : veterans(prepare_veterans(folder.path(), players, tables)) {}

    RandomPlayer player(std::size_t index, const char* difficulty) const {
        return {process.url(), veterans.at(index), last_battle(tables), difficulty};
    }

    // The order of these members matters. The accounts need the tables and the folder, and the
    // process must start after the accounts are written. On the way out the process goes first,
    // while its folder is still there.
    const tables::Tables tables =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    const testing::TempFolder folder;
    const std::vector<server::Credentials> veterans;
    const testing::ServerProcess process{folder.path()};
};

/// Arguments: [turns]
void turn_latency(const bench::Arguments& arguments) {
    const Stage stage(1);
    for (const auto& [difficulty, goal] : {std::pair{"normal", 50}, {"extreme", 150}}) {
        RandomPlayer player = stage.player(0, difficulty);
        std::vector<double> samples(arguments.empty() ? 300 : std::stoul(arguments[0]));
        // The turns run one after another, each sent once the last reply is read. A refused turn
        // throws and ends the benchmark, where many_players counts it and goes on.
        std::ranges::generate(samples, [&] { return player.take_turn(); });
        bench::at_most(fmt::format("a turn at \"{}\", 99th percentile", difficulty),
                       bench::percentile(samples, 99), goal, "ms");
    }
}

/// Arguments: [players [turns each]]
void many_players(const bench::Arguments& arguments) {
    constexpr auto interval = 5000ms;
    const int players = arguments.empty() ? 500 : std::stoi(arguments[0]);
    const int turns = arguments.size() < 2 ? 6 : std::stoi(arguments[1]);
    const Stage stage(players);

    std::atomic<int> errors = 0;
    std::vector<std::future<std::vector<double>>> playing;
    const Clock::time_point start = Clock::now() + 200ms;
    for (int index = 0; index < players; ++index) {
        // The index is copied because the loop changes it while the threads run. The stage and the
        // error count are shared by reference, so the count is atomic.
        playing.push_back(std::async(std::launch::async, [&, index] {
            RandomPlayer player = stage.player(static_cast<std::size_t>(index), "normal");
            std::vector<double> samples;
            for (int turn = 0; turn < turns; ++turn) {
                // With 500 players the turns are 10 ms apart, 100 a second. Player 250 takes turn
                // 2 at 2.5 + 10 = 12.5 seconds after the start. The times are absolute, so a slow
                // reply does not push back the turns after it.
                std::this_thread::sleep_until(start + interval * index / players + interval * turn);
                try {
                    samples.push_back(player.take_turn());
                } catch (const std::runtime_error&) {
                    // A failed turn leaves no sample, so the percentile below speaks for accepted
                    // turns alone, and the goal of 0 errors covers the rest.
                    ++errors;
                }
            }
            return samples;
        }));
    }
    std::vector<double> samples;
    double memory = 0;
    for (auto& player : playing) {
        std::ranges::copy(player.get(), std::back_inserter(samples));
        // Read each time a player's result is collected, while the server still runs. As the
        // players end one after another, this gives many readings over the last stretch, and the
        // highest counts.
        memory = std::max(memory, bench::resident_mib(stage.process.process_id()));
    }
    const std::string load = fmt::format("{} players", players);
    bench::at_most(load + ", errors", errors, 0, "");
    bench::at_most(load + ", a turn's 99th percentile", bench::percentile(samples, 99), 250, "ms");
    bench::at_most(load + ", the server's memory", memory, 150, "MiB");
}

const bench::Benchmark latency("turn_latency", turn_latency);
const bench::Benchmark load("many_players", many_players);

} // namespace
