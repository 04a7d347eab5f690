/*
 * Reads and raises the caller's score on a named board, counting a missing entry as 0, and lists
 * the board's best places.
 */
#include "server/progression/rankings.h"

#include "server/account/belongings.h"
#include "support/crypto.h"

namespace server {
namespace {

constexpr int listed_places = 100;

} // namespace

Ranking ranking_of(Call& call, const std::string& board) {
    // Looked up separately, since the caller's place may lie beyond the listed 100.
    const Score own = call.store.score_of(board, call.user_id()).value_or(Score());
    Ranking ranking{.own_rank = own.rank, .own_score = own.score};
    for (const Score& line : call.store.ranking(board, listed_places)) {
        ranking.best.push_back({support::base64_encode(line.name), std::to_string(line.score)});
    }
    return ranking;
}

int own_score(Call& call, const std::string& board) {
    return call.store.score_of(board, call.user_id()).value_or(Score()).score;
}

void add_to_score(Call& call, const std::string& board, int points) {
    int score = own_score(call, board);
    // The store is given the new total, not the gain.
    credit(score, points);
    call.store.set_score(board, call.user_id(), score);
}

} // namespace server
