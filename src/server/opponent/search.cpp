#include "server/opponent/search.h"

#include <algorithm>
#include <functional>

#include "rules/combat.h"
#include "rules/resolve.h"

namespace opponent {

using namespace rules;

namespace {

constexpr int win = 1'000'000;
constexpr int infinity = 2 * win;
constexpr int decided = win - 1000;

// The order in which turns are tried: the last refutation, attacks, casts, then plain moves by their history.
constexpr int refutation_promise = 4'000'000;
constexpr int attack_promise = 2'000'000;
constexpr int cast_promise = 50;

/// Turns after this many are seldom the best, and get a shallower look first.
constexpr std::size_t promising_turns = 6;
/// What an attack may bring beyond its damage.
constexpr int attack_margin = 60;

std::size_t index_of(Square square) {
    return static_cast<std::size_t>((square.y - 1) * 8 + square.x - 1);
}

} // namespace

Search::Search(const Battle& root, Limits limits)
    : root_(root),
      limits_(limits),
      evaluation_(root),
      refutations_(static_cast<std::size_t>(limits.depth) + 1) {}

Turn Search::best_of(std::vector<Candidate> candidates) {
    // Every turn gets one look, however small the budget.
    for (Candidate& candidate : candidates) {
        candidate.score =
            try_turn(root_, candidate.turn, -limits_.attack_depth, -infinity, infinity) + candidate.bias;
    }
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::score);

    for (int depth = 1; depth <= limits_.depth && candidates.size() > 1; ++depth) {
        if (exhausted() || candidates.front().score > decided) {
            break;
        }
        deepen(candidates, depth);
    }
    return candidates.front().turn;
}

/// Moves each candidate that beats the best so far to the front, so an unfinished pass still counts.
void Search::deepen(std::vector<Candidate>& candidates, int depth) {
    int best = -infinity;
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
        const int to_beat = best - candidate->bias;
        int score =
            best == -infinity ? infinity : try_turn(root_, candidate->turn, depth - 1, to_beat, to_beat + 1);
        if (score > to_beat) {
            score = try_turn(root_, candidate->turn, depth - 1, to_beat, infinity);
        }
        if (exhausted()) {
            return;
        }
        if (score > to_beat) {
            best = candidate->score = score + candidate->bias;
            std::rotate(candidates.begin(), candidate, candidate + 1);
        }
    }
}

/// The score of a turn for the side that plays it. A quicker win scores higher.
int Search::try_turn(const Battle& battle, const Turn& turn, int depth, int alpha, int beta) {
    ++nodes_;
    Battle next = battle;
    resolve_turn(next, turn);
    if (next.result) {
        return (next.result->winner == battle.to_move() ? 1 : -1) * (win - ply_of(next));
    }
    return depth > 0 ? -search(next, depth, -beta, -alpha) : -follow_attacks(next, depth, -beta, -alpha);
}

int Search::search(const Battle& battle, int depth, int alpha, int beta) {
    const int ply = ply_of(battle);
    int best = ply - win;
    std::size_t tried = 0;
    for (const auto& [turn, promise] : options(battle, legal_moves(battle, battle.to_move()))) {
        const bool doubtful = depth >= 2 && ++tried > promising_turns && promise < attack_promise;
        int score = doubtful ? try_turn(battle, turn, depth - 2, alpha, alpha + 1) : infinity;
        if (score > alpha) {
            score = try_turn(battle, turn, depth - 1, alpha, beta);
        }
        best = std::max(best, score);
        alpha = std::max(alpha, score);
        if (alpha >= beta) {
            refutations_[static_cast<std::size_t>(ply)] = turn;
            history_[turn.piece][index_of(turn.to)] += depth * depth;
        }
        if (alpha >= beta || exhausted()) {
            break;
        }
    }
    return best;
}

/// Plays out the attacks of a position, so that it is not judged in the middle of an exchange.
/// `depth` counts down from 0.
int Search::follow_attacks(const Battle& battle, int depth, int alpha, int beta) {
    const int standing = evaluation_.score(battle);
    const bool satisfied = standing >= beta || depth <= -limits_.attack_depth || exhausted();
    if (satisfied && !in_check(battle, battle.to_move())) {
        return standing;
    }
    const std::vector<Move> moves = legal_moves(battle, battle.to_move());
    if (moves.empty()) {
        return ply_of(battle) - win;
    }
    if (satisfied) {
        return standing;
    }

    std::vector<Option> attacks;
    for (const Move& move : moves) {
        if (move.target != no_piece) {
            attacks.push_back({{move.piece, move.to}, attack_gain(battle, move)});
        }
    }
    std::ranges::stable_sort(attacks, std::greater{}, &Option::promise);

    int best = standing;
    for (const auto& [turn, gain] : attacks) {
        alpha = std::max(alpha, best);
        if (alpha >= beta || standing + gain + attack_margin <= alpha) {
            break;
        }
        best = std::max(best, try_turn(battle, turn, depth - 1, alpha, beta));
    }
    return best;
}

std::vector<Search::Option> Search::options(const Battle& battle, const std::vector<Move>& moves) const {
    const Turn& refutation = refutations_[static_cast<std::size_t>(ply_of(battle))];
    std::vector<Option> options;
    options.reserve(2 * moves.size());
    const auto add = [&](const Turn& turn, int promise) {
        options.push_back({turn, turn == refutation ? refutation_promise : promise});
    };
    for (const Move& move : moves) {
        const int promise = move.target != no_piece ? attack_promise + attack_gain(battle, move)
                                                    : history_[move.piece][index_of(move.to)];
        add({move.piece, move.to}, promise);
        for (const Cast& cast : possible_casts(battle, move)) {
            add({move.piece, move.to, cast}, promise + cast_promise);
        }
    }
    std::ranges::stable_sort(options, std::greater{}, &Option::promise);
    return options;
}

/// The worth that an attack takes from its target.
int Search::attack_gain(const Battle& battle, const Move& move) const {
    Piece target = battle.pieces[move.target];
    const float before = evaluation_.worth(target);
    target.health -= attack_damage(battle, move.piece, move.target);
    return static_cast<int>(before - (target.alive() ? evaluation_.worth(target) : 0));
}

} // namespace opponent
