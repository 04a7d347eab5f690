/*
 * Draws cards for a pack in two steps: first a rarity by the pack's rates, then a card of that
 * rarity. Packs with a box draw from a limited stock whose counts are kept in the account, other
 * packs draw evenly from the catalogue.
 */
#include "server/shop/packs.h"

#include "server/account/belongings.h"

#include <algorithm>

namespace server {
namespace {

constexpr int collection_is_full = 3252;

// The list must not be empty; with no cards `at` throws.
int any_of(const std::vector<int>& cards, std::mt19937_64& random) {
    return cards.at(std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random));
}

/// Each rarity is restocked by itself once it has run out, so the published rates hold for every draw.
int take_from_box(const std::vector<int>& cards, std::map<int, int>& steps, std::mt19937_64& random) {
    std::vector<int> left = cards;
    // Looking up a card that was never drawn adds it with a count of 0.
    std::erase_if(left, [&](int card_id) { return steps[card_id] >= tables::copies_in_box; });
    if (left.empty()) {
        left = cards;
        // Just the cards passed in are reset, so other rarities keep their counts.
        for (const int card_id : cards) {
            steps[card_id] = 0;
        }
    }
    const int drawn = any_of(left, random);
    ++steps[drawn];
    return drawn;
}

} // namespace

std::vector<int> cards_in(const tables::Offer& pack, int rarity, const tables::Cards& catalogue) {
    std::vector<int> cards;
    for (const auto& card : catalogue) {
        if (card.rarity == rarity && (pack.box.empty() || std::ranges::count(pack.box, card.id) > 0)) {
            cards.push_back(card.id);
        }
    }
    return cards;
}

void open_pack(Call& call, const tables::Offer& pack, int count) {
    Account& account = call.account();
    // The whole count must fit before the first draw: with 95 of 100 places taken, 5 cards pass
    // and 6 are refused.
    require(std::ssize(account.units) + count <= account.card_cap, collection_is_full);
    std::discrete_distribution<int> by_rates(pack.rates.begin(), pack.rates.end());
    for (int drawn = 0; drawn < count; ++drawn) {
        const std::vector<int> cards = cards_in(pack, by_rates(call.random) + 1, call.tables.cards);
        const int card_id = pack.box.empty() ? any_of(cards, call.random)
                                             : take_from_box(cards, account.box_steps, call.random);
        call.reply.new_units.push_back(give_card(account, call.tables, card_id));
    }
    call.reply.shopdata = {"card", pack.id};
    call.happened(account, {"pack"});
}

} // namespace server
