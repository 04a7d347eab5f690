#pragma once

#include <array>
#include <string_view>

#include "tables/xml.h"

namespace tables {

/// The piece kind of each deck slot: the home row from left to right, then the pawns.
inline constexpr std::array<std::string_view, 16> slot_kinds{
    "Rook",  "Knight", "Bishops", "Queen", "King",  "Bishops", "Knight", "Rook",
    "Pawns", "Pawns",  "Pawns",   "Pawns", "Pawns", "Pawns",   "Pawns",  "Pawns"};

/// A card at a level.
struct DeckCard {
    int card_id = 0;
    int level = 1;
};

/// A ready-made army, in the order of `slot_kinds`.
using Deck = std::array<DeckCard, slot_kinds.size()>;

/// Reads `<deck level="2" officers="7 3 5 9 11 5 3 7" pawns="1 1 1 1 1 1 1 1"/>`.
Deck read_deck(const Element& deck);

} // namespace tables
