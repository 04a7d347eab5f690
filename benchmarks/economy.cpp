// What a player earns in the arena and in each event, per battle and per week, from the real server: a week
// in which every battle is won, with the videos of the day left unwatched.

#include "bench.h"
#include "protocol/rewards.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "testing/server/api_client.h"

#include <fmt/core.h>

#include <atomic>
#include <map>

namespace {

using namespace std::chrono_literals;
namespace kind = protocol::reward_kind;

// A double, so that the quotients below are not cut to whole numbers: 168 * 3600 / 300 = 2016
// energy and 168 * 3600 / 5400 = 112 tickets.
constexpr double week_hours = 7 * 24;
/// Energy grows by 1 in 300 s and tickets by 1 in 5400 s.
constexpr double energy_a_week = week_hours * 3600 / 300, tickets_a_week = week_hours * 3600 / 5400;
/// What the first chapter's battles pay on "normal", for each point of energy.
constexpr double story_gold_per_energy = 144, story_exp_per_energy = 22;

/// The sums of one mode's week.
struct Takings {
    int battles = 0;
    int energy = 0;
    std::map<std::string, long> paid;

    // Without battles nothing was paid, so the lookup is skipped. Otherwise at() throws for a
    // reward that the mode never paid.
    double per_battle(const std::string& what) const {
        return battles == 0 ? 0 : paid.at(what) / double(battles);
    }
};

// The key under which rewards are summed: items stay apart by id, while all others add up by type,
// which lets economy look up coins and experience by their kind.
std::string name_of(const protocol::Reward& reward) {
    return reward.typ == kind::item ? fmt::format("item {}", reward.id) : reward.typ;
}

class Week {
public:
    Week()
        : now_(*support::parse_date_time("2025-03-03 00:00:01")),
          server_({.clock = [this] { return now_.load(); }, .seed = 1}),
          player_(server_.url(), server_.create_account("Economist")) {
        server_.edit_account(player_.credentials.user_id, [](server::Account& account) {
            // The stock of energy is far above the 2016 that grow in a week, so play can count
            // what a mode costs instead of stopping when a week's energy is gone.
            account.level = 10;
            account.energy.amount = 100'000;
            account.arena_tickets.amount = 1'000;
        });
    }

    /// Wins battles that `start` begins until it is refused or `most` have been fought.
    Takings play(const protocol::Endpoint& status, const protocol::Endpoint& start, int most,
                 const testing::Arguments& arguments = {}) {
        Takings takings;
        // A refused start ends only the day: the clock moves on and the next day tries again, up
        // to seven days. Reaching `most` ends both loops.
        for (int day = 0; day < 7 && takings.battles < most; ++day) {
            player_.ask(status);
            while (takings.battles < most) {
                const int energy = energy_left();
                if (player_.ask(start, arguments).Authentication != protocol::accepted) {
                    break;
                }
                // Read between the start and the win, so that nothing the win pays can hide the
                // cost: 500 before and 494 after adds 6. The clock stands still within a day, so
                // no energy grows in between.
                takings.energy += energy - energy_left();
                for (const protocol::Reward& reward : win().battledata.reward.items) {
                    takings.paid[name_of(reward)] += reward.value;
                }
                ++takings.battles;
            }
            now_ = now_.load() + 24h;
        }
        return takings;
    }

private:
    int energy_left() { return server_.account(player_.credentials.user_id).energy.amount; }

    /// Leaves the opponent one health in each piece.
    protocol::Data win() {
        server_.run_as(player_.credentials.user_id, [](server::Call& call) {
            // A copy of the stored battle, so the changes count only once it is saved below,
            // before the player plays on.
            server::SoloBattle battle = call.store.find<server::SoloBattle>(call.user_id()).value();
            battle.strength = 1;
            for (server::Soldier& soldier : battle.record.enemy.soldiers) {
                // Keeps only the unit; every field not named here falls back to its default.
                soldier = {.unit = soldier.unit, .health = 1};
            }
            call.store.save(call.user_id(), battle);
        });
        return player_.play_to_the_end();
    }

    // The order of these three matters: the server's clock reads now_, and the player is built
    // from the server's address and a new account. Members are built from the top down and
    // destroyed in reverse.
    std::atomic<support::UtcTime> now_;
    server::Server server_;
    testing::ApiClient player_;
};

void print(const std::string& mode, const Takings& week) {
    fmt::print("{}: {} battles, {} energy\n", mode, week.battles, week.energy);
    for (const auto& [what, sum] : week.paid) {
        fmt::print("      {:<12} {:>9} a week {:>9.1f} a battle\n", what, sum, week.per_battle(what));
    }
}

void economy(const bench::Arguments&) {
    // 112 tickets and 5 more make 117 battles. This is both the cap and the goal below, so a
    // single refusal that is not made up on a later day falls short.
    const int arena_battles = static_cast<int>(tickets_a_week) + 5;
    const Takings arena = Week().play(protocol::ApiLinks::GetArenaTarget,
                                      protocol::ApiLinks::StartArenaBattle, arena_battles, {{"Ad", 0}});
    // Each mode plays a Week of its own, with a new server and account, so no mode starts with
    // what another earned or spent. The cap of 1000 lies far above the goals of 35, 45 and 51
    // battles.
    const Takings stages =
        Week().play(protocol::ApiLinks::GetEventStatus, protocol::ApiLinks::StartEventBattle, 1000);
    const Takings expedition =
        Week().play(protocol::ApiLinks::GetIdleEventStatus, protocol::ApiLinks::StartEventBattle, 1000);
    const Takings relay =
        Week().play(protocol::ApiLinks::GetEventStaffelStatus, protocol::ApiLinks::StartEventBattle, 1000);
    for (const auto& [mode, week] :
         {std::pair("arena", &arena), {"stages", &stages}, {"expedition", &expedition}, {"relay", &relay}}) {
        print(mode, *week);
    }

    bench::at_least("arena: wins in a week of tickets", arena.battles, arena_battles, "battles");
    bench::at_least("stages: tries in a week", stages.battles, 35, "battles");
    bench::at_least("expedition: wins until the crew is complete", expedition.battles, 45, "battles");
    bench::at_least("relay: wins until stage 52", relay.battles, 51, "battles");
    for (const auto& [mode, week] : {std::pair("expedition", &expedition), {"relay", &relay}}) {
        // At least 1, so that a week that cost no energy does not divide by zero.
        const double energy = std::max(week->energy, 1);
        bench::at_most(fmt::format("{}: energy for the whole week", mode), week->energy, energy_a_week,
                       "energy");
        // Half of what the story pays is enough: 72 gold here and 11 experience below, for each
        // energy.
        bench::at_least(fmt::format("{}: gold for each energy", mode), week->paid.at(kind::coin) / energy,
                        story_gold_per_energy / 2, "gold");
        bench::at_least(fmt::format("{}: experience for each energy", mode),
                        week->paid.at(kind::experience) / energy, story_exp_per_energy / 2, "exp");
    }
    // 1.5 weeks are 3024 energy for the two events together.
    bench::at_most("both energy events together, in weeks of energy",
                   (expedition.energy + relay.energy) / energy_a_week, 1.5, "weeks");
}

const bench::Benchmark registered("economy", economy);

} // namespace
