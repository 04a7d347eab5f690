#pragma once

#include <string>

#include "tables/table.h"

namespace tables {

/// What an item is good for.
enum class ItemEffect {
    None,         ///< Spent elsewhere, like the skip ticket.
    Pack,         ///< Opens the shop pack that has the item's id.
    Energy,       ///< Gives `amount` energy.
    ArenaTickets, ///< Gives `amount` arena tickets.
    Gold,         ///< This and the next two never lie in the inventory: they are credited when given.
    Diamonds,
    Runes
};

/// One kind of item.
struct Item {
    int id = 0;
    std::string name; ///< The picture in the bundle "shop_asset".
    /// The picture of the last item of this id that names one, which the task list shows.
    std::string last_name;
    LocalizedText title;
    LocalizedText desc;
    ItemEffect effect = ItemEffect::None;
    int amount = 1;
    int takes = 1; ///< How many of the item one use consumes.
};

/// A number of one item.
struct ItemStack {
    int id = 0;
    int value = 0;
};

inline constexpr int skip_ticket_item = 12;

/// The table "items", by item id.
using ItemTable = Table<Item>;

/// Only the plain decimal form of an id counts, and the first item with a picture of each id.
ItemTable read_items(const Element& root);
/// Reads `<item id="5" value="200"/>`.
ItemStack read_item_stack(const Element& stack);

} // namespace tables
