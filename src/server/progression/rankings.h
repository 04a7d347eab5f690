#pragma once

#include "server/core/call.h"

namespace server {

/// The head of a board and the caller's own place on it.
struct Ranking {
    std::vector<protocol::Highscore> best;
    int own_rank = 0; ///< 0 without a score.
    int own_score = 0;
};

Ranking ranking_of(Call& call, const std::string& board);

int own_score(Call& call, const std::string& board);
void add_to_score(Call& call, const std::string& board, int points);

} // namespace server
