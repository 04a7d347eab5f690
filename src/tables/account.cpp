/*
 * Turns the elements of two tables into plain structs: one row per account level, and the
 * belongings of a new account.
 */
#include "tables/account.h"

namespace tables {
namespace {

// `item` and `itemV` are read as optional, unlike the other three, since a level may come without
// a gift.
PlayerLevel read_player_level(const Element& level) {
    return {.lvl = level.number("lvl"),
            .uexp = level.number("uexp"),
            .max_eng = level.number("max_eng"),
            .item = level.number_or("item"),
            .itemV = level.number_or("itemV")};
}

} // namespace

PlayerLevels read_player_levels(const Element& root) {
    return read_table(root.children(), read_player_level, "lvl");
}

Starter read_starter(const Element& root) {
    // The deck is a child element of its own, and each stack of items is a separate `item`
    // element.
    return {.gold = root.number("gold"),
            .diamonds = root.number("diamonds"),
            .runes = root.number("runes"),
            .arena_tickets = root.number("arena_tickets"),
            .card_cap = root.number("card_cap"),
            .avatar = root.number("avatar"),
            .ufo = root.number("ufo"),
            .deck = read_deck(root.child("deck")),
            .spare_cards = root.numbers("spare_cards"),
            .items = read_list(root.children("item"), read_item_stack)};
}

} // namespace tables
