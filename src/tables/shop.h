#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "tables/items.h"

namespace tables {

/// The shop's pages, in order. An unlisted pack is opened only by the item of its id.
enum class OfferType { Card, Gems, Coin, Item, Unlisted };

/// What an offer is paid in; a currency of another name is shown by its own icon and bought with nothing
/// here.
enum class Currency { Gold, Diamonds, Other };

/// How often a collector's box gives each of its cards before it is restocked.
inline constexpr int copies_in_box = 4;

/// One entry of the shop. Its id is not an item id.
struct Offer {
    int id = 0;
    OfferType type = OfferType::Unlisted;
    LocalizedText des;  ///< The name.
    LocalizedText info; ///< "{X}" stands for the number of cards.
    std::string image;  ///< In the bundle "shop_asset".
    unsigned tint = 0;  ///< 0xRRGGBB, of its frame and of the light behind it.
    int cost = 0;
    Currency cost_type = Currency::Diamonds;
    /// The currency as the table names it: "coin", "gem" or another; its icon is "icon_" and the name.
    std::string cost_key = "gem";
    bool once = false;

    // A pack
    int cards = 0;
    /// Then `cost` is that of one card, and the buyer gets as many of `cards` as the gold pays for.
    bool bulk = false;
    /// Each card's chance in percent, from Common to Mythic.
    std::array<float, 5> rates{};
    /// The rates as the table writes them, "22.5" or "22.50".
    std::array<std::string, 5> rate_texts;
    /// Makes it a collector's box, which holds only these cards.
    std::vector<int> box;

    // Anything else
    std::vector<ItemStack> items;
    int premium_days = 0;
    int card_slots = 0;
    /// Replaces `cost`; at any other cap the offer is not made.
    std::map<int, int> cost_by_card_cap;
};

/// What decides whether an offer is made to a player, and at which price.
struct Customer {
    int gold = 0;
    int card_cap = 0;
    bool has_premium_pass = false;
    bool has_bought_it = false;
};

/// What a purchase would cost and how many cards it would bring.
struct Terms {
    int price = 0;
    int cards = 0;
};

/// None when the offer is not made to this player. Shop and server both go by it.
std::optional<Terms> terms_of(const Offer& offer, const Customer& customer);

/// The table "shop", by shop id.
using Shop = Table<Offer>;

Offer read_offer(const Element& source);
Shop read_shop(const Element& root);

} // namespace tables
