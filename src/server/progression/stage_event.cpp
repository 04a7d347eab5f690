/*
 * Defines the weekly stage event as one `Event` object built from three functions. `describe`
 * reports the tries and the stage, `enter` spends a try and sets up the fight, and `advance` moves
 * the week's stage on and returns the rewards. Tries are counted per day, the stage per week.
 */
#include "rules/events.h"
#include "server/progression/events.h"
#include "server/progression/rivals.h"

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr int no_tries_left = 3304;

constexpr int tries_a_day = 5;
constexpr int favoured_race_percent = 20;
constexpr int planets = 16, backgrounds = 5;

int week_number(const WeekProgress& week) {
    return week.monday / 7;
}

int multiplied(int value, int stage) {
    return static_cast<int>(std::lround(value * rules::stage_multiplier(stage)));
}

void describe(Call& call, const WeekProgress& week, protocol::EventData& status) {
    status.event_try = tries_a_day - today(call, call.account()).tries_used;
    status.event_max_try = tries_a_day;
    status.event_stage = week.stage;
    // Week number 2800 at stage 3 gives 2803 % 16 + 1, which is planet 4.
    status.event_planet = "Arena_Planet_" + std::to_string((week_number(week) + week.stage) % planets + 1);
}

Encounter enter(Call& call, const WeekProgress& week) {
    // The count before the increment is compared, so 0 to 4 pass and a sixth entry is refused.
    require(today(call, call.account()).tries_used++ < tries_a_day, no_tries_left);
    const std::vector<int> leaders = kings(call.tables);
    // Stages count from 1, and the kings start over after the last one.
    const int leader = leaders[static_cast<std::size_t>(week.stage - 1) % leaders.size()];
    const std::string favoured(
        tables::races[static_cast<std::size_t>(week_number(week)) % tables::races.size()]);
    // Cards stay at level 1; a multiplier of 1.5 becomes a 50 percent bonus. Strength rises every
    // third stage and reaches 10 at stage 27.
    return {.rival = rival_army(call.tables, leader, 1, multiplied(100, week.stage) - 100),
            .strength = std::min(1 + week.stage / 3, 10),
            .background = std::to_string((week.stage - 1) % backgrounds + 1),
            .bonuses = {{"Attack", favoured, favoured_race_percent},
                        {"Health", favoured, favoured_race_percent}}};
}

RewardList advance(Call&, WeekProgress& week) {
    // The rewards use the stage before the increment.
    const int stage = week.stage++;
    return {{kind::stage_points, 0, multiplied(100, stage)},
            {kind::coin, 0, multiplied(400, stage)},
            {kind::experience, 0, multiplied(40, stage)},
            {kind::event_points, 0, multiplied(20, stage)}};
}

} // namespace

const Event stage_event{"event", ApiLinks::GetEventStatus, "/info/stages/", describe, enter, advance};

} // namespace server
