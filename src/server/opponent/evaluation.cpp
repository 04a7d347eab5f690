#include "server/opponent/evaluation.h"

#include <cstdlib>

namespace opponent {

using namespace rules;

namespace {

/// By kind: what the way of moving is worth, and how much the piece gains from each step towards the centre.
constexpr float kind_worth[] = {85, 330, 250, 260, 700, 0};
constexpr float centre_worth[] = {2, 2, 8, 6, 2, 0};
/// By the rows that a pawn has advanced.
constexpr float advance_worth[] = {0, 0, 3, 8, 18, 40, 80, 0};

constexpr float king_health_worth = 1200;
constexpr float fallen_king_loss = 100'000;
constexpr float king_attack_worth = 40;
constexpr float passive_worth = 12;
/// Energy is worth little in itself: a skill that does any good should be cast.
constexpr float cast_worth = 2;

float centrality(Square square) {
    return static_cast<float>(7 - (std::abs(2 * square.y - 9) + std::abs(2 * square.x - 9)) / 2);
}

int distance(Square a, Square b) {
    return std::max(std::abs(a.y - b.y), std::abs(a.x - b.x));
}

/// The health that will be left when the poison has run its course, and a little for a shield.
float lasting_health(const Piece& piece) {
    int poison = 0;
    int cure = 0;
    int loss = 0;
    for (std::size_t slot = piece.poison.size(); slot-- > 0;) {
        poison += piece.poison[slot];
        cure += piece.statusheal[slot];
        loss += slot > 0 ? std::max(poison - cure, 0) : 0;
    }
    return static_cast<float>(std::max(piece.health - loss, 0)) +
           0.4F * static_cast<float>(total(piece.shield));
}

float casts_left(const Piece& piece) {
    constexpr float most_that_count = 4;
    if (piece.skills.empty()) {
        return 0;
    }
    return std::min(
        static_cast<float>(piece.energy) / static_cast<float>(std::max(piece.skills[0].energy, 1)),
        most_that_count);
}

/// Rises from 0 through 1 at 1, ever more slowly: the last points of health are the dearest.
float diminishing(float amount) {
    return 2.5F * amount / (amount + 1.5F);
}

} // namespace

Evaluation::Evaluation(const Battle& start) {
    float health = 0;
    float attack = 0;
    float count = 0;
    for (const Side side : {Side::Player, Side::Enemy}) {
        float fallen = 0;
        for (const PieceId id : ids_of(side)) {
            const Piece& piece = start.pieces[id];
            health += static_cast<float>(piece.max_health);
            attack += static_cast<float>(piece.attack);
            count += piece.max_health > 0 ? 1 : 0;
            fallen += piece.alive() ? 0 : 1;
        }
        eagerness_[static_cast<std::size_t>(other(side))] = fallen / army_size;
    }
    per_health_ = count / std::max(health, 1.0F);
    per_attack_ = count / std::max(attack, 1.0F);
}

float Evaluation::worth(const Piece& piece) const {
    const float health = diminishing(lasting_health(piece) * per_health_);
    const float attack = diminishing(static_cast<float>(piece.attack) * per_attack_);
    const float extras =
        cast_worth * casts_left(piece) + passive_worth * static_cast<float>(piece.passives.size());
    if (piece.kind == Kind::King) {
        return king_health_worth * health + king_attack_worth * attack + extras;
    }
    return kind_worth[static_cast<std::size_t>(piece.kind)] * (0.1F + 0.55F * health + 0.35F * attack) +
           extras;
}

float Evaluation::army_score(const Battle& battle, Side side) const {
    const float eagerness = eagerness_[static_cast<std::size_t>(side)];
    const Square hunted = battle.pieces[king_of(other(side))].square;
    float score = 0;
    for (const PieceId id : ids_of(side)) {
        const Piece& piece = battle.pieces[id];
        if (!piece.alive()) {
            continue;
        }
        score += worth(piece) + centre_worth[static_cast<std::size_t>(piece.kind)] * centrality(piece.square);
        if (piece.kind == Kind::Pawns) {
            score += advance_worth[std::abs(piece.square.y - home_row(side))] * (0.6F + eagerness);
        } else if (piece.kind == Kind::King) {
            // It shelters at home while the other army is whole, and comes out as that army dwindles.
            score += (eagerness - 0.6F) * 12 * centrality(piece.square);
        } else {
            score -= (1 + 4 * eagerness) * static_cast<float>(distance(piece.square, hunted));
        }
    }
    return score;
}

int Evaluation::loss(Piece piece, int damage) const {
    const float before = worth(piece);
    piece.health -= damage;
    if (piece.alive()) {
        return static_cast<int>(before - worth(piece));
    }
    return static_cast<int>(before + (piece.kind == Kind::King ? fallen_king_loss : 0));
}

int Evaluation::score(const Battle& battle) const {
    const Side side = battle.to_move();
    return static_cast<int>(army_score(battle, side) - army_score(battle, other(side)));
}

} // namespace opponent
