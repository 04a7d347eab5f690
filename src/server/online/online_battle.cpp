#include "protocol/online.h"
#include "server/battle/battledata.h"
#include "server/core/call.h"
#include "server/online/match.h"
#include "server/online/online_player.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int no_match = 3501;
constexpr int not_started = 3502;
constexpr int not_your_turn = 3503;
constexpr int opponent_has_time = 3504;
constexpr int battle_is_over = 3040;

// The devices' clocks stand while they load, shake hands and play a move back, so this time is not charged.
constexpr auto opening_allowance = 45s;
constexpr auto playback_allowance = 10s;
/// How long a time-out may take from the device that asks for it: a wait of 2 s after the ping's own 6 s, and the
/// request's way. A move within that time may have overtaken a claim against its mover.
constexpr auto claim_delay = 10s;

Match own_match(Call& call) {
    std::optional<Match> match = current_match(call);
    require(match, no_match);
    return std::move(*match);
}

/// The match that the request names, which must be the caller's.
Match named_match(Call& call) {
    Match match = own_match(call);
    require(match.id == call.number("MatchID"), no_match);
    return match;
}

Match started_match(Call& call) {
    Match match = named_match(call);
    require(match.clock_runs_from, not_started);
    return match;
}

Battle battle_of(const Match& match) {
    std::optional<Battle> battle = Battle::replay(match.record);
    require(battle, no_match);
    return std::move(*battle);
}

/// What the turn that is under way has cost so far.
int seconds_of_turn(const Call& call, const Match& match) {
    return static_cast<int>(std::max(call.now - *match.clock_runs_from, 0s).count());
}

void show(Call& call, Match& match, const Battle& battle) {
    const int turns = static_cast<int>(match.record.turns.size());
    if (std::exchange(match.seat_of(call.user_id()).turns_seen, turns) != turns) {
        save_match(call, match);
    }
    protocol::Battledata& data = call.reply.battledata = battledata_of(battle, 1, call.tables);
    data.battle_info.battle_status = match.is_over() ? 0 : 1;
    data.reward = match.seat_of(call.user_id()).reward;
    data.reward.reward_typ = "online";
    call.reply.online = online_of(match);
}

void start(Call& call) {
    Match match = named_match(call);
    require(match.host.user == call.user_id(), refusal::bad_request);
    if (!match.clock_runs_from) {
        match.clock_runs_from = call.now + opening_allowance;
        expect_until(call, match.host.user, *match.clock_runs_from);
        expect_until(call, match.guest.user, *match.clock_runs_from);
        save_match(call, match);
    }
    call.reply.online = online_of(match);
}

void status(Call& call) {
    Match match = started_match(call);
    show(call, match, battle_of(match));
}

void take_turn(Call& call) {
    Match match = started_match(call);
    require(!match.is_over(), battle_is_over);
    require(match.user_to_move() == call.user_id(), not_your_turn);
    Battle battle = battle_of(match);
    battle.play(requested_turn(call));

    match.record = battle.record();
    match.seat_of(call.user_id()).seconds_used += seconds_of_turn(call, match);
    match.clock_runs_from = call.now + playback_allowance;
    if (const std::optional<rules::Result>& result = battle.state().result) {
        finish_match(call, match, (result->winner == rules::Side::Player ? match.host : match.guest).user,
                     false);
    }
    save_match(call, match);
    show(call, match, battle);
}

bool has_failed(Call& call, Match& match, int user) {
    const int used = match.seat_of(user).seconds_used + seconds_of_turn(call, match);
    return used >= protocol::match_clock_seconds || is_absent(call, user);
}

/// The request does not say whose time is over, so the server settles it. A caller who is to move, and knows
/// it, concedes: its own device has counted its time out. Otherwise it claims that the side to move has failed,
/// which holds only by the server's clock or the relay. A move that the caller has not seen, or that came
/// within a claim's delay, makes the claim one against a side that has since moved, and it fails.
int failed_user(Call& call, Match& match) {
    const int caller = call.user_id(), mover = match.user_to_move();
    if (mover != caller) {
        require(has_failed(call, match, mover), opponent_has_time);
        return mover;
    }
    const Seat& seat = match.seat_of(caller);
    const bool saw_last_move = seat.turns_seen == static_cast<int>(match.record.turns.size());
    const bool moved_lately =
        !match.record.turns.empty() && call.now - (*match.clock_runs_from - playback_allowance) < claim_delay;
    require(saw_last_move && !moved_lately, opponent_has_time);
    return caller;
}

void end_by_time(Call& call) {
    Match match = started_match(call);
    if (!match.is_over()) {
        const int loser = failed_user(call, match);
        finish_match(call, match, match.opponent_of(loser).user, false);
        save_match(call, match);
    }
    show(call, match, battle_of(match));
}

void quit(Call& call) {
    Match match = own_match(call);
    require(match.clock_runs_from, not_started);
    if (!match.is_over()) {
        finish_match(call, match, match.opponent_of(call.user_id()).user, true);
        save_match(call, match);
    }
    show(call, match, battle_of(match));
}

} // namespace

void add_online_battles(Features& features) {
    features.on(ApiLinks::StartOnlineBattle, start);
    features.on(ApiLinks::GetOnlineBattleStatus, status);
    features.on(ApiLinks::BattleTurnOnline, take_turn).optional_segment = promotion_segment;
    features.on(ApiLinks::EndMatchBecauseOfTime, end_by_time);
    features.on(ApiLinks::DeleteonlineMatch, leave_match);
    features.quit_match["online"] = quit;
}

} // namespace server
