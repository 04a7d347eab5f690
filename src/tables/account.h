#pragma once

#include <vector>

#include "tables/deck.h"
#include "tables/items.h"
#include "tables/table.h"

namespace tables {

/// One level of a player's account.
struct PlayerLevel {
    int lvl = 0;
    int uexp = 0;    ///< Experience from this level to the next; the count starts afresh at each level.
    int max_eng = 0; ///< The energy cap.
    int item = 0;    ///< Given on reaching this level; 0 at level 1.
    int itemV = 0;
};

/// The table "playerlevel", by level from 1; its size is the top level.
using PlayerLevels = Table<PlayerLevel>;

/// The table "starter": what a new account owns. Its energy starts at the cap of level 1.
struct Starter {
    int gold = 0;
    int diamonds = 0;
    int runes = 0;
    int arena_tickets = 0;
    int card_cap = 0;
    int avatar = 0; ///< A card id.
    int ufo = 0;
    Deck deck;
    std::vector<int> spare_cards; ///< Card ids, each at level 1.
    std::vector<ItemStack> items;
};

PlayerLevels read_player_levels(const Element& root);
Starter read_starter(const Element& root);

} // namespace tables
