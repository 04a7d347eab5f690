/*
 * Keeps a match and the records of its two players in step from pairing to departure. The match is
 * a document of its own, and each player's record points to it by id, with 0 for none. Callers
 * work on their own copy of a Match, so opening or finishing one must be followed by save_match().
 * Leaving clears the caller's pointer, and the document goes once the opponent's record no longer
 * points to it either.
 */
#include "server/online/match.h"

#include "protocol/json_codec.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "server/online/online_player.h"

namespace server {
namespace {

// Changes just these fields of the stored record, so the player's standing survives. Emptying the
// mailbox restarts its numbering for the new match.
void assign(Call& call, int user, int match, int opponent) {
    OnlinePlayer player = OnlinePlayer::load(call, user);
    player.match = match;
    player.opponent = opponent;
    player.mailbox = {};
    player.save(call);
}

RewardList rewards_of(const tables::MatchPrize& prize) {
    namespace kind = protocol::reward_kind;
    RewardList rewards{
        {kind::trophy, 0, prize.points}, {kind::coin, 0, prize.gold}, {kind::experience, 0, prize.exp}};
    // A prize of 20 points, 0 gold and 5 exp keeps just its trophy and experience entries.
    std::erase_if(rewards, [](const protocol::Reward& reward) { return reward.value <= 0; });
    return rewards;
}

} // namespace

std::optional<Match> current_match(Call& call) {
    return call.store.find<Match>(OnlinePlayer::load(call, call.user_id()).match);
}

void save_match(Call& call, const Match& match) {
    call.store.save(match.id, match);
}

void open_match(Call& call, Match& match) {
    match.id = call.store.new_id<Match>();
    match.paired_at = call.now;
    assign(call, match.host.user, match.id, match.guest.user);
    assign(call, match.guest.user, match.id, match.host.user);
}

// Each call counts a result and grants rewards again, so callers check is_over() first.
void finish_match(Call& call, Match& match, int winner, bool quit) {
    match.winner = winner;
    match.quit = quit;
    // If the record cannot be replayed, the battle report is skipped, but results and rewards
    // still follow.
    const std::optional<Battle> battle = Battle::replay(match.record);
    for (const rules::Side side : {rules::Side::Player, rules::Side::Enemy}) {
        Seat& seat = side == rules::Side::Player ? match.host : match.guest;
        Account& account = call.account_of(seat.user);
        const bool won = seat.user == winner;
        record_result(call, seat.user, won);
        if (battle) {
            report_battle(call, account, *battle, side, "online", won);
        }
        // A loser who quit earns nothing; one beaten on the board or by the clock has quit false
        // and gets the loss prize.
        if (won || !quit) {
            const tables::League& league = call.tables.league;
            seat.reward = grant_battle_rewards(call, account, rewards_of(won ? league.win : league.loss));
        }
        // Set last, because the grant replaces the whole reward.
        seat.reward.reward_result = won ? "Win" : "Lose";
    }
}

void leave_match(Call& call) {
    std::optional<Match> match = current_match(call);
    if (!match) {
        return;
    }
    const int opponent = match->opponent_of(call.user_id()).user;
    if (!match->is_over() && match->record.turns.empty()) {
        // No result is counted here. Freeing the opponent too means that the match is erased below
        // at once.
        assign(call, opponent, 0, 0);
    } else if (!match->is_over()) {
        finish_match(call, *match, opponent, true);
        save_match(call, *match);
    }
    assign(call, call.user_id(), 0, 0);
    // It is kept for as long as the opponent may still ask how it ended.
    if (OnlinePlayer::load(call, opponent).match != match->id) {
        call.store.erase<Match>(match->id);
    }
}

protocol::Online online_of(const Match& match) {
    return {.online_matchID = match.id,
            .online_turn = match.is_over() ? 0 : match.user_to_move(),
            .online_winner = match.winner,
            .online_quit = match.quit ? 1 : 0,
            .online_status = "match",
            .online_hostID = std::to_string(match.host.user),
            .online_hostClan = match.host.clan,
            .online_targetID = std::to_string(match.guest.user),
            .online_targetClan = match.guest.clan,
            .online_hostProfil = std::to_string(match.record.player.avatar),
            .online_targetProfil = std::to_string(match.record.enemy.avatar)};
}

} // namespace server
