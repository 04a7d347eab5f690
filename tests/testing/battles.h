#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rules/entry.h"
#include "server/opponent/opponent.h"

namespace testing {

/// The square of a name such as "e4".
rules::Square square(std::string_view name);

/// A position in Forsyth-Edwards notation, White as Player, with the same card for every piece. The side to
/// move and the castling rights may be left out. Throws `std::invalid_argument` for text that is no position.
rules::Battle battle_from_fen(const std::string& fen, const rules::Card& card);

/// The number of ways to play `depth` turns from a position when every attack captures and nothing else
/// harms.
std::uint64_t perft(const std::string& fen, int depth);

/// An opening position with made-up cards, the same for both sides, that have every skill and passive between
/// them.
rules::Battle random_battle(std::uint64_t seed);

/// Is shown each turn with the battle before it.
using TurnWatcher = std::function<void(const rules::Battle&, const rules::Entry&, double thinking_ms)>;

/// Lets two strengths play a battle to its end, and tells whether the first one won. Odd seeds swap the
/// sides.
bool wins_against(opponent::Strength first, opponent::Strength second, rules::Battle battle,
                  std::uint64_t seed, const TurnWatcher& watch = {});

} // namespace testing
