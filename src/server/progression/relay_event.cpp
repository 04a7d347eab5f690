/*
 * Runs the relay, a weekly event fought along a fixed line of stages. The week's stage number,
 * counted from 1, determines map, opponent, strength and rewards. A win moves it on, while a loss
 * leaves it where it is, and reaching relay_finish ends the event until the next week.
 */
#include "rules/events.h"
#include "server/account/belongings.h"
#include "server/progression/events.h"
#include "server/progression/rivals.h"

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr std::array<const char*, 3> places{"left", "middle", "right"};
constexpr int last_battle = rules::relay_finish - 1;
constexpr int rare_fragment = 5, epic_fragment = 6;

/// The finish lies on the last map.
int map_of(int stage) {
    // Three stages share a map: 1 to 3 give map 1, and 4 gives map 2.
    return (std::min(stage, last_battle) + 2) / 3;
}

/// The way leads from the commonest king to the rarest.
int opponent_at(int stage, const tables::Tables& tables) {
    const std::vector<int> cards = kings(tables);
    const auto step = static_cast<std::size_t>(std::min(stage, last_battle) - 1);
    // Spreads the stages evenly over the kings, of which there must be at least one. Multiplying
    // before dividing keeps the small steps: with 5 kings and 51 battles, stage 26 would give 25 *
    // 4 / 50 = 2, the middle king.
    return cards[step * (cards.size() - 1) / (last_battle - 1)];
}

void describe(Call& call, const WeekProgress& week, protocol::EventData& status) {
    const int stage = week.relay_stage;
    status.event_stage = stage;
    status.event_background = map_background(map_of(stage));
    status.event_background_position = places[static_cast<std::size_t>(stage - 1) % places.size()];
    status.event_player = std::to_string(opponent_at(stage, call.tables));
}

Encounter enter(Call& call, const WeekProgress& week) {
    require(week.relay_stage < rules::relay_finish, event_finished);
    spend_energy(call, call.account(), rules::relay_energy);
    const int map = map_of(week.relay_stage);
    return {.rival = rival_army(call.tables, opponent_at(week.relay_stage, call.tables), (2 * map + 1) / 3),
            .strength = (map + 1) / 2,
            .background = map_background(map)};
}

RewardList advance(Call&, WeekProgress& week) {
    // The stage just won sets the rewards: stage 3 pays 120 stage points and 1620 coins and, since
    // it ends a map, adds epic fragments and diamonds.
    const int stage = week.relay_stage++;
    RewardList rewards{{kind::stage_points, 0, 90 + 10 * stage},
                       {kind::coin, 0, 1500 + 40 * stage},
                       {kind::experience, 0, 150 + 4 * stage},
                       {kind::event_points, 0, 40 + stage},
                       {kind::item, rare_fragment, 150}};
    if (const bool map_crossed = stage % 3 == 0; map_crossed) {
        rewards.push_back({kind::item, epic_fragment, 100});
        rewards.push_back({kind::diamond, 0, stage == last_battle ? 200 : 15});
    }
    return rewards;
}

} // namespace

const Event relay_event{"eventStaffel", ApiLinks::GetEventStaffelStatus, "/info/relay/", describe, enter,
                        advance};

} // namespace server
