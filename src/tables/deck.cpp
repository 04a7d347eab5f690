/*
 * Fills the deck's slots from two lists of card ids, officers before pawns, all at one shared
 * level.
 */
#include "tables/deck.h"

namespace tables {

Deck read_deck(const Element& deck) {
    Deck result;
    const int level = deck.number_or("level", 1);
    auto slot = result.begin();
    for (const char* row : {"officers", "pawns"}) {
        const std::vector<int> card_ids = deck.numbers(row);
        // Each row must fill half of the 16 slots, or `slot` would miss the array's end.
        if (card_ids.size() != result.size() / 2) {
            deck.fail("\"" + std::string(row) + "\" must list eight cards");
        }
        for (const int card_id : card_ids) {
            *slot++ = {.card_id = card_id, .level = level};
        }
    }
    return result;
}

} // namespace tables
