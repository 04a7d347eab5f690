#pragma once

#include <cstdint>

#include "rules/turn.h"

namespace opponent {

/// How well the computer plays, in rising order.
enum class Strength : std::uint8_t { Beginner, Novice, Easy, Normal, Hard, VeryHard, Extreme };

/// The strength for a rating of the content tables, from 1 (Beginner) over 5 (Normal) to 10 (Extreme).
Strength strength_for(int rating);

/// The computer's turn for the side to move in a running battle. The same arguments give the same turn, and
/// one seed serves a whole battle. Any number of threads may call it at once.
rules::Turn choose_turn(const rules::Battle& battle, Strength strength, std::uint64_t seed);

} // namespace opponent
