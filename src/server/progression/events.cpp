/*
 * Runs the battles, status replies and rankings that the weekly events share, calling each event's
 * describe, enter and advance for what differs. Asking for an event's status stores its kind as
 * the open event; starting a battle or asking for the ranking relies on that and is refused when
 * no known event is open. A battle's ending is bound to its event at registration, so opening
 * another event during the fight does not redirect the rewards.
 */
#include "server/progression/events.h"

#include "server/progression/rankings.h"
#include "support/crypto.h"

namespace server {
namespace {

namespace kind = protocol::reward_kind;

constexpr int no_event_open = 3302;
/// The hubs' captions of the two events, as ids of the language table, since the player's language is not
/// known here.
constexpr int relay_caption = 1183, expedition_caption = 1184;

// An event missing from this list gets no status route and no battle ending, and cannot be found
// as the open one.
const std::array<const Event*, 3> events{&stage_event, &idle_event, &relay_event};

const Event& open_event(Call& call) {
    for (const Event* event : events) {
        if (event->kind == call.account().progress.open_event) {
            return *event;
        }
    }
    refuse(no_event_open);
}

void start_battle(Call& call) {
    const Event& event = open_event(call);
    const WeekProgress& week = this_week(call, call.account());
    Encounter encounter = event.enter(call, week);
    Army own = own_army(call);
    for (const protocol::EventBonus& bonus : encounter.bonuses) {
        apply_bonus(own, bonus, call.tables);
    }
    start_solo_battle(call, {.kind = event.kind,
                             .strength = encounter.strength,
                             .record = {std::move(own), std::move(encounter.rival), encounter.background,
                                        encounter.bonuses}});
}

/// A win that comes after its week has ended counts as the first of the new week.
RewardList end_battle(Call& call, const Event& event, const BattleOutcome& outcome) {
    if (!outcome.won) {
        return {};
    }
    WeekProgress& week = this_week(call, call.account());
    const RewardList rewards = event.advance(call, week);
    // The ranking takes its points from the rewards themselves, so both agree: a reward of 120
    // stage points also adds 120 to the week's board.
    for (const protocol::Reward& reward : rewards) {
        if (reward.typ == kind::stage_points || reward.typ == kind::idle_points) {
            add_to_score(call, weekly_board(event.kind, week), reward.value);
        }
    }
    return rewards;
}

void event_ranking(Call& call) {
    Ranking ranking = ranking_of(call, weekly_board(open_event(call).kind, this_week(call, call.account())));
    call.reply.eventdata = {.event_highscore = std::move(ranking.best),
                            .event_userrank = ranking.own_rank,
                            .event_userscore = ranking.own_score};
}

void announce_events(Call& call) {
    this_week(call, call.account());
    call.reply.timeevent.timeevent_stage = true;
    call.reply.online_event = {true, "event_cur2", "EventStaffel", std::to_string(relay_caption)};
    call.reply.idle_event = {true, "event_cur3", "EventIdle", std::to_string(expedition_caption)};
}

void mark_new_prizes(Call& call) {
    // Beginning a new week may put prizes into the inbox, so this has to come before the inbox is
    // looked at. The flag is only added to, which keeps a notice that was already set.
    this_week(call, call.account());
    call.reply.activities.activities_messages |=
        !std::ranges::all_of(call.account().inbox, &protocol::Presents::check);
}

} // namespace

void show_status(Call& call, const Event& event) {
    const WeekProgress& week = this_week(call, call.account());
    const int score = own_score(call, weekly_board(event.kind, week));
    call.account().progress.open_event = event.kind;
    call.reply.eventdata = {.event_end = last_day(week),
                            .event_points = score,
                            .event_info = support::base64_encode(call.input.base_url + event.info_page),
                            .event_scorepoints = score};
    // Comes last so that an event can replace the common values: the expedition puts the spendable
    // event points in place of the score.
    event.describe(call, week, call.reply.eventdata);
}

std::string map_background(int map) {
    return "Arena_Planet_" + std::to_string(map) + "_BattleField";
}

void add_events(Features& features) {
    for (const Event* event : events) {
        // The pointer is captured by value and leads to an event of static lifetime, so the
        // handlers may outlive this loop.
        features.on(event->status_request, [event](Call& call) { show_status(call, *event); });
        features.battle_endings[event->kind] = [event](Call& call, const BattleOutcome& outcome) {
            return end_battle(call, *event, outcome);
        };
    }
    features.on(ApiLinks::StartEventBattle, start_battle);
    features.on(ApiLinks::GetEventHighscore, event_ranking);
    features.profile.add(announce_events);
    features.hub_status.add(mark_new_prizes);
}

} // namespace server
