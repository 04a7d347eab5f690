#include "server/opponent/search.h"

#include <algorithm>
#include <bitset>
#include <functional>

#include "rules/combat.h"
#include "rules/patterns.h"
#include "rules/resolve.h"

namespace opponent {

using namespace rules;

namespace {

constexpr int win = 1'000'000;
constexpr int infinity = 2 * win;
constexpr int decided = win - 1000;

// The order in which turns are tried: the last refutation, attacks and checks, casts, then plain moves by
// their history.
constexpr int refutation_promise = 4'000'000;
constexpr int attack_promise = 2'000'000;
constexpr int cast_promise = 50;

/// Turns after this many are seldom the best, and get a shallower look first.
constexpr std::size_t promising_turns = 6;
/// What a move may bring beyond its estimated gain.
constexpr int gain_margin = 60;

std::size_t index_of(Square square) {
    return static_cast<std::size_t>((square.y - 1) * 8 + square.x - 1);
}

/// The squares from which each kind of piece of the side to move would check the other king.
class CheckingSquares {
public:
    explicit CheckingSquares(const Battle& battle) : battle_(battle) {
        const Side king_side = other(battle.to_move());
        const Square king = battle.pieces[king_of(king_side)].square;
        for (const Kind kind : {Kind::Pawns, Kind::Rook, Kind::Knight, Kind::Bishops}) {
            walk(battle.grid, king, pattern_of(kind, king_side), no_piece, [&](Square square, PieceId) {
                of(kind)[index_of(square)] = kind != Kind::Pawns || square.x != king.x;
            });
        }
        of(Kind::Queen) = of(Kind::Rook) | of(Kind::Bishops);
    }

    bool reached_by(const Move& move) const {
        return squares_[static_cast<std::size_t>(battle_.pieces[move.piece].kind)][index_of(move.to)];
    }

private:
    std::bitset<64>& of(Kind kind) { return squares_[static_cast<std::size_t>(kind)]; }

    const Battle& battle_;
    std::array<std::bitset<64>, 6> squares_{};
};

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
    for (const auto& [turn, promise] : options(battle)) {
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

/// Plays out the attacks and checks of a position, so that it is not judged in the middle of an exchange.
/// `depth` counts down from 0.
int Search::follow_attacks(const Battle& battle, int depth, int alpha, int beta) {
    const int standing = evaluation_.score(battle);
    const bool at_horizon = depth <= -limits_.attack_depth || exhausted();
    const bool checked = in_check(battle, battle.to_move());
    if (!checked && (at_horizon || standing >= beta)) {
        return standing;
    }
    const std::vector<Move> moves = legal_moves(battle, battle.to_move());
    if (moves.empty()) {
        return ply_of(battle) - win;
    }
    if (at_horizon) {
        return standing;
    }

    const CheckingSquares checks(battle);
    std::vector<Option> forcing;
    for (const Move& move : moves) {
        if (checked || move.target != no_piece || checks.reached_by(move)) {
            forcing.push_back({{move.piece, move.to}, gain_of(battle, move, checks.reached_by(move))});
        }
    }
    std::ranges::stable_sort(forcing, std::greater{}, &Option::promise);

    // A side in check cannot leave things as they stand.
    int best = checked ? -infinity : standing;
    for (const auto& [turn, gain] : forcing) {
        alpha = std::max(alpha, best);
        if (alpha >= beta || (best > -decided && standing + gain + gain_margin <= alpha)) {
            break;
        }
        best = std::max(best, try_turn(battle, turn, depth - 1, alpha, beta));
    }
    return best;
}

std::vector<Search::Option> Search::options(const Battle& battle) const {
    const Turn& refutation = refutations_[static_cast<std::size_t>(ply_of(battle))];
    const std::vector<Move> moves = legal_moves(battle, battle.to_move());
    const CheckingSquares checks(battle);
    std::vector<Option> options;
    options.reserve(2 * moves.size());
    const auto add = [&](const Turn& turn, int promise) {
        options.push_back({turn, turn == refutation ? refutation_promise : promise});
    };
    for (const Move& move : moves) {
        const int gain = gain_of(battle, move, checks.reached_by(move));
        const int promise = gain > 0 ? attack_promise + gain : history_[move.piece][index_of(move.to)];
        add({move.piece, move.to}, promise);
        for (const Cast& cast : possible_casts(battle, move)) {
            add({move.piece, move.to, cast}, promise + cast_promise);
        }
    }
    std::ranges::stable_sort(options, std::greater{}, &Option::promise);
    return options;
}

/// An estimate of the worth that a move takes from its target and, by its check strike, from the other king.
int Search::gain_of(const Battle& battle, const Move& move, bool checks) const {
    int gain = 0;
    if (move.target != no_piece) {
        const int damage = attack_damage(battle, move.piece, move.target);
        gain = evaluation_.loss(battle.pieces[move.target], damage);
        checks = checks && damage >= battle.pieces[move.target].health;
    }
    if (checks) {
        const Piece& king = battle.pieces[king_of(other(battle.to_move()))];
        gain += evaluation_.loss(king, battle.pieces[move.piece].attack);
    }
    return gain;
}

} // namespace opponent
