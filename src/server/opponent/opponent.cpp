#include "server/opponent/opponent.h"

#include <random>
#include <stdexcept>

#include "rules/resolve.h"
#include "server/opponent/search.h"

namespace opponent {
namespace {

/// What makes one strength.
struct Style {
    Limits limits;
    /// Each turn is overrated by a random amount up to this, in hundredths of a pawn.
    unsigned misjudgement;
    /// How many of a hundred turns it does not even notice.
    unsigned overlooked;
    /// In how many of a hundred turns it leaves the other king alone. A few checks decide a battle, which a
    /// newcomer has yet to learn.
    unsigned mercy;
};

// In the order of Strength.
constexpr Style styles[] = {
    {.limits = {}, .misjudgement = 200, .overlooked = 88, .mercy = 85},
    {.limits = {}, .misjudgement = 100, .overlooked = 55, .mercy = 50},
    {.limits = {.depth = 1, .attack_depth = 1, .nodes = 1'500},
     .misjudgement = 50,
     .overlooked = 25,
     .mercy = 15},
    {.limits = {.depth = 1, .attack_depth = 3, .nodes = 3'000}, .misjudgement = 20},
    {.limits = {.depth = 2, .attack_depth = 4, .nodes = 5'000}, .misjudgement = 8},
    {.limits = {.depth = 3, .attack_depth = 4, .nodes = 16'000}, .misjudgement = 4},
    {.limits = {.depth = 8, .attack_depth = 4, .nodes = 35'000}, .misjudgement = 3},
};

bool harms_king(const rules::Battle& battle, const rules::Turn& turn) {
    const rules::PieceId king = rules::king_of(rules::other(battle.to_move()));
    rules::Battle after = battle;
    rules::resolve_turn(after, turn);
    return after.pieces[king].health < battle.pieces[king].health;
}

} // namespace

Strength strength_for(int rating) {
    using enum Strength;
    constexpr Strength by_rating[] = {Beginner, Novice, Easy, Easy,     Normal,
                                      Normal,   Hard,   Hard, VeryHard, Extreme};
    return by_rating[std::clamp(rating, 1, 10) - 1];
}

rules::Turn choose_turn(const rules::Battle& battle, Strength strength, std::uint64_t seed) {
    const std::vector<rules::Turn> turns = rules::legal_turns(battle);
    if (turns.empty()) {
        throw std::logic_error("the opponent was asked for a turn in a battle that is over");
    }
    const Style& style = styles[static_cast<std::size_t>(strength)];
    // The engine's raw numbers are the same with every standard library; its distributions are not.
    std::mt19937_64 random(seed * 2 * rules::round_limit + static_cast<std::uint64_t>(battle.turns_played));

    const bool merciful = random() % 100 < style.mercy;
    const rules::Turn& always_noticed = turns[random() % turns.size()];
    std::vector<Candidate> candidates;
    for (const rules::Turn& turn : turns) {
        const bool noticed = random() % 100 >= style.overlooked && !(merciful && harms_king(battle, turn));
        if (noticed || &turn == &always_noticed) {
            candidates.push_back({turn, static_cast<int>(random() % (style.misjudgement + 1))});
        }
    }
    return Search(battle, style.limits).best_of(std::move(candidates));
}

} // namespace opponent
