#include "server/opponent/opponent.h"

#include <random>
#include <stdexcept>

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
};

// In the order of Strength.
constexpr Style styles[] = {
    {{.depth = 0}, 200, 85},
    {{.depth = 0}, 90, 50},
    {{.depth = 1, .attack_depth = 1, .nodes = 1'500}, 40, 20},
    {{.depth = 1, .attack_depth = 3, .nodes = 3'000}, 12, 0},
    {{.depth = 2, .attack_depth = 4, .nodes = 6'000}, 6, 0},
    {{.depth = 3, .attack_depth = 4, .nodes = 20'000}, 4, 0},
    {{.depth = 8, .attack_depth = 4, .nodes = 70'000}, 3, 0},
};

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

    const rules::Turn& always_noticed = turns[random() % turns.size()];
    std::vector<Candidate> candidates;
    for (const rules::Turn& turn : turns) {
        if (&turn == &always_noticed || random() % 100 >= style.overlooked) {
            candidates.push_back({turn, static_cast<int>(random() % (style.misjudgement + 1))});
        }
    }
    return Search(battle, style.limits).best_of(std::move(candidates));
}

} // namespace opponent
