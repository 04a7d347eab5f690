/*
 * Reads shop offers and works out what one costs a given player. read_offer fills the common
 * fields, then adds the listing for offers on a shop page and the pack contents where there are
 * cards. terms_of later decides from the finished offer and the customer's state, and relies on
 * the price checks made while reading.
 */
#include "tables/shop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "support/text.h"

namespace tables {
namespace {

constexpr int most_cards_in_a_pack = 10;

OfferType read_type(const Element& offer) {
    static const std::map<std::string, OfferType> types{{"card", OfferType::Card},
                                                        {"gems", OfferType::Gems},
                                                        {"coin", OfferType::Coin},
                                                        {"item", OfferType::Item}};
    const auto found = types.find(offer.text("type"));
    // An unknown type is not refused but becomes Unlisted, so terms_of never offers it.
    return found == types.end() ? OfferType::Unlisted : found->second;
}

Currency currency_named(const std::string& key) {
    return key == "coin" ? Currency::Gold : key == "gem" ? Currency::Diamonds : Currency::Other;
}

unsigned read_tint(const Element& offer) {
    const std::string text = offer.text("tint");
    const char* const end = text.data() + text.size();
    unsigned tint = 0;
    // The length test comes first and makes it sound to index the text. The parse must then reach
    // the very end: "#12G456" stops at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, tint, 16).ptr != end) {
        offer.fail("\"tint\" is written #RRGGBB");
    }
    return tint;
}

void read_pack(const Element& source, Offer& pack) {
    pack.cards = source.number("cards");
    if (pack.cards < 1 || pack.cards > most_cards_in_a_pack) {
        source.fail("a pack holds 1 to 10 cards");
    }
    std::ranges::transform(std::array{"common", "rare", "epic", "legendary", "mythic"},
                           pack.rate_texts.begin(),
                           [&](const char* rarity) { return source.text_or(rarity, "0"); });
    // A rate that is no number becomes -1, so the minimum test below refuses it along with
    // negative ones.
    std::ranges::transform(pack.rate_texts, pack.rates.begin(),
                           [](const std::string& rate) { return support::parse_float(rate).value_or(-1); });
    const float sum = std::accumulate(pack.rates.begin(), pack.rates.end(), 0.f);
    // The tolerance absorbs float rounding only: rates that add up to 99.99 are refused.
    if (std::ranges::min(pack.rates) < 0 || std::abs(sum - 100) > 0.001f) {
        source.fail("the rates of a pack are percentages that add up to 100");
    }
    pack.bulk = source.text_or("bulk") == "true";
    if (source.has("box")) {
        pack.box = source.numbers("box");
    }
}

void read_listing(const Element& source, Offer& offer) {
    offer.des = source.child("des").localized("des_*");
    offer.info = source.child("info").localized("info_*");
    offer.cost_key = source.text("cost_type");
    offer.cost_type = currency_named(offer.cost_key);
    offer.once = source.text_or("once") == "true";
    for (const Element& step : source.children("step")) {
        offer.cost_by_card_cap[step.number("card_cap")] = step.number("cost");
    }
    // With steps, `cost` is not read and stays 0. Otherwise it is at least 1, which terms_of needs
    // when it divides by it.
    if (offer.cost_by_card_cap.empty()) {
        offer.cost = source.number("cost");
        if (offer.cost < 1) {
            source.fail("\"cost\" is at least 1");
        }
    }
}

} // namespace

Offer read_offer(const Element& source) {
    Offer offer{.id = source.number("id"),
                .type = read_type(source),
                .image = source.text("image"),
                .tint = read_tint(source),
                .items = read_list(source.children("item"), read_item_stack),
                .premium_days = source.number_or("premium_days"),
                .card_slots = source.number_or("card_slots")};
    if (offer.type != OfferType::Unlisted) {
        read_listing(source, offer);
    }
    // A card offer must have "cards", since read_pack demands it; other types, unlisted ones
    // included, are packs only if they name it.
    if (offer.type == OfferType::Card || source.has("cards")) {
        read_pack(source, offer);
    }
    return offer;
}

std::optional<Terms> terms_of(const Offer& offer, const Customer& customer) {
    // `once` is not consulted here: has_bought_it alone withdraws the offer, so the caller has to
    // set it with that in mind.
    if (offer.type == OfferType::Unlisted || customer.has_bought_it ||
        (offer.premium_days > 0 && customer.has_premium_pass)) {
        return std::nullopt;
    }
    // Must come before the bulk branch, because an offer with steps has a `cost` of 0 and would be
    // divided by it. The terms then carry no cards.
    if (!offer.cost_by_card_cap.empty()) {
        const auto step = offer.cost_by_card_cap.find(customer.card_cap);
        return step == offer.cost_by_card_cap.end() ? std::nullopt : std::optional(Terms{step->second});
    }
    if (offer.bulk) {
        // At 100 gold a card and at most 10 cards, 350 gold buys 3 for 300, 5000 gold buys 10 for
        // 1000, and 99 gold gets no offer.
        const int cards = std::min(customer.gold / offer.cost, offer.cards);
        return cards < 1 ? std::nullopt : std::optional(Terms{cards * offer.cost, cards});
    }
    return Terms{offer.cost, offer.cards};
}

Shop read_shop(const Element& root) {
    return read_table(root.children(), read_offer);
}

} // namespace tables
