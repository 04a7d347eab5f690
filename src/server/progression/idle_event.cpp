/*
 * Runs the expedition, a weekly event in which each win adds a card to a crew whose boosts
 * strengthen the player's army. Only the number of wins and the bought upgrades are stored;
 * expedition_of derives crew, recruit, opponent and map from them on demand. Status, battle entry
 * and upgrades all go through that function, so they agree with one another. A win merely raises
 * the counter, and a new week resets it together with the upgrades.
 */
#include "rules/events.h"
#include "server/account/belongings.h"
#include "server/progression/events.h"
#include "server/progression/rivals.h"
#include "support/text.h"

#include <algorithm>
#include <cstdlib>

namespace server {
namespace {

namespace kind = protocol::reward_kind;
using Member = protocol::IdleEventBoostDataPlayer;
using Total = protocol::IdleEventBoostDataComplete;

constexpr int not_in_the_crew = 3305, not_enough_event_points = 3306;

constexpr int first_crew = 3, wins_a_map = 3;

/// The expedition of one week: the crew so far, the card that the next win recruits, and the king who leads the
/// army of that card's race against the crew.
struct Expedition {
    std::vector<Member> crew;
    std::optional<Member> recruit;
    int opponent = 0;
    int map = 1;
};

/// The king of the recruit's race nearest to it in rarity, the commoner of two; a king leads himself.
int leader_for(const tables::GameStart_Carddata_Info& recruit, const tables::Tables& tables) {
    // The pair compares race first, since false sorts before true, and then the distance in
    // rarity. Of equals min returns the first, so the commoner king wins only as long as kings
    // lists it earlier.
    return std::ranges::min(kings(tables), {}, [&](int id) {
        const auto& king = tables.cards.at(id);
        return std::pair(king.race != recruit.race, std::abs(king.rarity - recruit.rarity));
    });
}

/// Of three cards in a row one boosts attack, one health and one its own first skill.
Member member_for(const tables::GameStart_Carddata_Info& card, int place, const WeekProgress& week) {
    const auto& skills = card.upgrades.at(1).skills;
    const std::array<std::string, 3> boosts{"attack", "health",
                                            skills.empty() ? "attack" : skills.front().type};
    const auto upgrades = week.idle_upgrades.find(card.id);
    const int level = 1 + (upgrades == week.idle_upgrades.end() ? 0 : upgrades->second);
    // The cost is the price of the next level: a card of rarity 3 costs 60 at level 1 and 120 at
    // level 2, with boosts of 4 and 8.
    return {.id = std::to_string(card.id),
            .typ = boosts[static_cast<std::size_t>(place) % boosts.size()],
            .lvl = level,
            .cost = 20 * level * card.rarity,
            .boost = level * (card.rarity + 1)};
}

Expedition expedition_of(const WeekProgress& week, const tables::Tables& tables) {
    Expedition expedition{.map = week.idle_wins / wins_a_map + 1};
    for (int place = 0; const int card_id : roster(tables)) {
        Member member = member_for(tables.cards.at(card_id), place, week);
        // With 4 wins the first 7 cards of the roster are crew and the 8th is the recruit, on map
        // 4 / 3 + 1 = 2. When the roster runs out first, recruit stays empty, which marks the
        // event as finished.
        if (++place > first_crew + week.idle_wins) {
            expedition.recruit = std::move(member);
            expedition.opponent = leader_for(tables.cards.at(card_id), tables);
            break;
        }
        expedition.crew.push_back(std::move(member));
    }
    return expedition;
}

std::vector<Total> totals_of(const std::vector<Member>& crew) {
    std::vector<Total> totals;
    for (const Member& member : crew) {
        const auto total = std::ranges::find(totals, member.typ, &Total::typ);
        (total == totals.end() ? totals.emplace_back(Total{member.typ}) : *total).boost += member.boost;
    }
    return totals;
}

void describe(Call& call, const WeekProgress& week, protocol::EventData& status) {
    // The names bind by position, in the order of Expedition's fields.
    const auto [crew, recruit, opponent, map] = expedition_of(week, call.tables);
    status.event_points = call.account().event_points;
    status.event_stage = map;
    status.event_background = map_background(map);
    status.event_stagechage_step = week.idle_wins % wins_a_map;
    status.event_stagechage_stepmax = wins_a_map;
    status.event_idle_boostdata_player = crew;
    status.event_idle_boostdata_complete = totals_of(crew);
    if (recruit) {
        status.event_player = std::to_string(opponent);
        status.event_player_boost = recruit->typ;
        status.event_player_boostval = recruit->boost;
    }
}

Encounter enter(Call& call, const WeekProgress& week) {
    const auto [crew, recruit, opponent, map] = expedition_of(week, call.tables);
    // Checked before the energy is spent, so a finished expedition costs nothing.
    require(recruit, event_finished);
    spend_energy(call, call.account(), rules::idle_energy(map));
    Encounter encounter{.rival = rival_army(call.tables, opponent, map, 6 * (map - 1)),
                        .strength = (map + 1) / 2,
                        .background = map_background(map)};
    for (const auto& [typ, boost] : totals_of(crew)) {
        encounter.bonuses.push_back({.effect = support::FirstLetterToUpper(typ), .value = boost});
    }
    return encounter;
}

RewardList advance(Call&, WeekProgress& week) {
    // The old count is used, so a win is paid for the map it was fought on: the third win still
    // pays for map 1, the fourth for map 2.
    const int map = week.idle_wins++ / wins_a_map + 1;
    // For each point of energy about as much gold and experience as the relay pays.
    return {{kind::idle_points, 0, 100 * map},
            {kind::event_points, 0, 30 * map},
            {kind::coin, 0, 600 * map},
            {kind::experience, 0, 60 * map}};
}

void upgrade_member(Call& call) {
    const int card_id = call.number("PLAYER");
    WeekProgress& week = this_week(call, call.account());
    // Only the crew is searched, so the coming recruit cannot be upgraded before it is won.
    const std::vector<Member> crew = expedition_of(week, call.tables).crew;
    const auto member = std::ranges::find(crew, std::to_string(card_id), &Member::id);
    require(member != crew.end(), not_in_the_crew);
    pay(call.account().event_points, member->cost, not_enough_event_points);
    ++week.idle_upgrades[card_id];
    // Derives the crew anew, so the reply shows the raised level and the next price.
    show_status(call, idle_event);
}

} // namespace

const Event idle_event{"idleEvent", ApiLinks::GetIdleEventStatus, "/info/expedition/", describe, enter,
                       advance};

void add_idle_upgrades(Features& features) {
    features.on(ApiLinks::UpgradeIdleEventStatus, upgrade_member);
}

} // namespace server
