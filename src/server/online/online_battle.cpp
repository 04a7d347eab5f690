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

/// Without this segment, a time-out is about the side to move.
constexpr const char* failed_side_segment = "SIDE";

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

int failed_user(const Call& call, const Match& match) {
    if (!call.input.arguments.contains(failed_side_segment)) {
        return match.user_to_move();
    }
    const std::string& side = call.text(failed_side_segment);
    require(side == protocol::host_failed || side == protocol::guest_failed, refusal::bad_request);
    return (side == protocol::host_failed ? match.host : match.guest).user;
}

bool has_failed(Call& call, Match& match, int user) {
    const int used = match.seat_of(user).seconds_used + seconds_of_turn(call, match);
    return user == match.user_to_move() && (used >= protocol::match_clock_seconds || is_absent(call, user));
}

void end_by_time(Call& call) {
    Match match = started_match(call);
    if (!match.is_over()) {
        const int loser = failed_user(call, match);
        require(loser == call.user_id() || has_failed(call, match, loser), opponent_has_time);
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
    features.on(ApiLinks::EndMatchBecauseOfTime, end_by_time).optional_segment = failed_side_segment;
    features.on(ApiLinks::DeleteonlineMatch, leave_match);
    features.quit_match["online"] = quit;
}

} // namespace server
