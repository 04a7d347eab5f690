#pragma once

#include <vector>

#include "rules/turn.h"
#include "server/opponent/evaluation.h"

namespace opponent {

/// How far a search may go. Counting positions instead of time makes it repeat exactly on any machine.
struct Limits {
    /// Turns of both sides that are tried in full.
    int depth = 1;
    /// Further turns in which only attacks and checks are followed.
    int attack_depth = 0;
    int nodes = 0;
};

/// A turn open to the side to move, and an amount added to its score: a misjudgement or a tie-break.
struct Candidate {
    rules::Turn turn;
    int bias = 0;
    int score = 0;
};

/// An alpha-beta search over whole turns, skills included, deepened until its nodes are used up.
class Search {
public:
    Search(const rules::Battle& root, Limits limits);

    /// The best of the candidates, of which there must be at least one.
    rules::Turn best_of(std::vector<Candidate> candidates);

private:
    /// A turn and how promising it looks before it is tried.
    struct Option {
        rules::Turn turn;
        int promise = 0;
    };

    void deepen(std::vector<Candidate>& candidates, int depth);
    int try_turn(const rules::Battle& battle, const rules::Turn& turn, int depth, int alpha, int beta);
    int search(const rules::Battle& battle, int depth, int alpha, int beta);
    int follow_attacks(const rules::Battle& battle, int depth, int alpha, int beta);
    std::vector<Option> options(const rules::Battle& battle) const;
    int gain_of(const rules::Battle& battle, const rules::Move& move, bool checks) const;
    int ply_of(const rules::Battle& battle) const { return battle.turns_played - root_.turns_played; }
    bool exhausted() const { return nodes_ >= limits_.nodes; }

    const rules::Battle& root_;
    const Limits limits_;
    const Evaluation evaluation_;
    int nodes_ = 0;
    /// For each ply the turn that last refuted another there; it often refutes the next one too.
    std::vector<rules::Turn> refutations_;
    /// How often moving a piece to a square has proved good.
    rules::PerPiece<std::array<int, 64>> history_{};
};

} // namespace opponent
