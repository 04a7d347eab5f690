#pragma once

#include "client/widgets/card_tile.h"

namespace client {

// How the classic team screen sees a card. It reads the cards and levels tables by their texts: a level or a
// rarity written otherwise ("05") is none, and the values show as the table writes them ("07") wherever the
// screen reads the table itself. Its list and its tray carry numbers, but for a passive's value.

// Each face carries its `sale`: a tile and a row the sale value of their rarity and level, and after a
// purchase that of the card's rarity at the new level, which the tile then writes as the levels table does
// ("035"); the row that a swap makes of the tile takes its number.

/// A deck slot's unit as its record has it, with the record's own rarity.
CardFace face_of_slot(const protocol::Player& record);

/// An owned unit's row of the list: the rarity is the card's, as the table gives it, and a level written
/// otherwise gives a row without values.
CardFace row_of_unit(const CardFace& owned);

/// The row that a tile hands the unit that a swap takes out of the deck: its rarity, level and values go with
/// it, the values as numbers.
CardFace row_of_tile(CardFace tile_face);

/// A unit at the level that a purchase has raised it to, where the tile or row `shown` showed it before: the
/// values as numbers, the rarity as it was.
CardFace raised_face(const CardFace& shown, int level);

/// The same for a row of the list, whose reach icons take a capital first letter.
CardFace raised_row(const CardFace& row, int level);

/// A unit at its own level in the table, as the comparison shows it: a level that the table writes otherwise
/// compares at level 0.
CardFace compared_face(const CardFace& face);

/// The levels table's row for a rarity and level, found by their texts; an empty row where none is written
/// so.
const tables::GameStart_Carddata_SaleInfo& written_prices(int rarity, int level);

/// The face of one of the player's units.
inline CardFace face_of_unit(int unit_id) {
    return CardFace::of(cards().Dic_invenarPlayer.at(unit_id));
}

} // namespace client
