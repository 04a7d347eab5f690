// How long a move takes to reach the other player while many matches are running.

#include "bench.h"
#include "support/crypto.h"
#include "testing/folders.h"
#include "testing/server/online_client.h"
#include "testing/server/server_process.h"

#include <fmt/core.h>

#include <deque>
#include <future>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::OnlineClient;

constexpr auto thinking_time = 5000ms;

/// Two players who make random moves. Each has a second connection, which polls the relay as the game does.
class Table {
public:
    // The random numbers are seeded with the host's user id, so the same id draws the same
    // sequence in the next run.
    Table(const std::string& url, const server::Credentials& host, const server::Credentials& guest)
        : players_{OnlineClient(url, host), OnlineClient(url, guest)}, random_(host.user_id) {
        start_match(players_[0], players_[1]);
        position_ = players_[0].status();
    }

    /// Lets the polls end.
    void close() { closed_ = true; }
    // Members are destroyed in reverse order, so rung_ goes first, and its futures wait there for
    // their threads. Without close() a poll that keeps coming back empty would repeat for ever and
    // hold up the destructor.
    ~Table() { close(); }

    /// For each move, the milliseconds from sending it until the opponent has read the new position.
    std::vector<double> play(Clock::time_point start, int turns) {
        std::vector<double> samples;
        rung_ = {wait_for_message(0), wait_for_message(1)};
        for (int turn = 0; turn < turns && position_.online.online_turn != 0; ++turn) {
            std::this_thread::sleep_until(start + thinking_time * turn);
            const int mover = turn % 2, other = 1 - mover;
            samples.push_back(bench::milliseconds_of([&] {
                move(players_[mover]);
                rung_[other].get();
                position_ = keyed(players_[other]).status();
            }));
            // After turn 0 the history must hold one move, after turn 1 two. A message that came
            // ahead of its move would otherwise give a sample that is too short.
            if (std::ssize(position_.battledata.move_history) != turn + 1) {
                throw std::runtime_error("a move has not arrived");
            }
            rung_[other] = wait_for_message(other);
        }
        return samples;
    }

private:
    static OnlineClient& keyed(OnlineClient& player) {
        player.idempotency_key = support::random_hex(16);
        return player;
    }

    std::future<void> wait_for_message(int seat) {
        // The thread keeps `this`, so a Table must stay where it was built. closed_ is looked at
        // between polls, so a poll under way still has to return first.
        return std::async(std::launch::async, [this, seat] {
            while (!closed_ && listeners_[seat].listen(true).empty()) {
            }
        });
    }

    void move(OnlineClient& player) {
        std::vector<std::array<int, 3>> moves;
        for (const int number : protocol::Team::numbers()) {
            // The guest's pieces carry the number plus 100: number 5 is piece 5 for the host and
            // 105 for the guest.
            const int id = player.is_host ? number : number + 100;
            for (const protocol::CARDPossibleMove& to : position_.battledata.piece(id).CARD_Possible_Moves) {
                moves.push_back({id, to.y, to.x});
            }
        }
        const auto [id, y, x] = moves.at(random_() % moves.size());
        keyed(player).move(id, y, x);
        keyed(player).say(player.is_host ? "TP_600" : "HP_600");
    }

    std::array<OnlineClient, 2> players_;
    // Built from players_, which must therefore be declared above. Separate clients keep the
    // polling threads away from the idempotency keys that the playing thread changes.
    std::array<OnlineClient, 2> listeners_{OnlineClient(players_[0].url, players_[0].credentials),
                                           OnlineClient(players_[1].url, players_[1].credentials)};
    // After a turn this is what the opponent has read, who moves next, so move() chooses from the
    // mover's own view.
    protocol::Data position_;
    std::minstd_rand random_;
    std::atomic<bool> closed_ = false;
    std::array<std::future<void>, 2> rung_;
};

std::vector<server::Credentials> prepare_accounts(const std::filesystem::path& folder, int count) {
    server::Server server({.data_dir = folder});
    std::vector<server::Credentials> accounts;
    for (int number = 0; number < count; ++number) {
        accounts.push_back(testing::create_online_account(server, fmt::format("Rival{}", number)));
    }
    return accounts;
}

/// Arguments: [matches [turns each]]
void online_move(const bench::Arguments& arguments) {
    const int matches = arguments.empty() ? 200 : std::stoi(arguments[0]);
    const int turns = arguments.size() < 2 ? 6 : std::stoi(arguments[1]);
    const testing::TempFolder folder;
    const std::vector<server::Credentials> accounts = prepare_accounts(folder.path(), 2 * matches);
    const testing::ServerProcess process(folder.path());

    // A deque builds each Table in place and does not move it when it grows, which the threads'
    // pointers need.
    std::deque<Table> tables;
    for (int index = 0; index < matches; ++index) {
        tables.emplace_back(process.url(), accounts[2 * index], accounts[2 * index + 1]);
    }
    std::vector<std::future<std::vector<double>>> playing;
    const Clock::time_point start = Clock::now() + 500ms;
    for (int index = 0; index < matches; ++index) {
        // The matches start evenly spread: with 200 of them, one every 25 ms. Multiplying before
        // dividing keeps the rounding small: index 299 of 300 starts 4983 ms in, where 5000 / 300
        // taken first would give 4784.
        playing.push_back(std::async(std::launch::async, &Table::play, &tables[index],
                                     start + thinking_time * index / matches, turns));
    }
    std::vector<double> samples;
    for (auto& table : playing) {
        std::ranges::copy(table.get(), std::back_inserter(samples));
    }
    // Closing them together lets the polls run out side by side, where the destructors alone would
    // wait for one table after another.
    std::ranges::for_each(tables, &Table::close);
    bench::at_most(fmt::format("{} matches, a move's way to the opponent, median", matches),
                   bench::percentile(samples, 50), 100, "ms");
    bench::at_most(fmt::format("{} matches, a move's way to the opponent, 99th percentile", matches),
                   bench::percentile(samples, 99), 100, "ms");
}

const bench::Benchmark latency("online_move", online_move);

} // namespace
