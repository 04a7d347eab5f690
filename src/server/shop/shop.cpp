/*
 * Sells the shop's offers, reports how far the boxes are used up and applies items from the
 * player's belongings. A purchase looks up the offer, works out its terms, takes the price and
 * then either opens a pack or delivers goods. A pack held as an item goes through the same
 * `open_pack`, without a price.
 */
#include "server/account/belongings.h"
#include "server/shop/packs.h"

namespace server {
namespace {

using tables::ItemEffect;
using tables::Offer;
using tables::OfferType;

constexpr int not_on_offer = 3250;
constexpr int item_cannot_be_used = 3251;

void deliver_goods(Call& call, const Offer& offer) {
    Account& account = call.account();
    for (const tables::ItemStack& stack : offer.items) {
        give_item(account, call.tables, stack);
    }
    account.card_cap += offer.card_slots;
    if (offer.premium_days > 0) {
        account.premium_until = call.now + std::chrono::days(offer.premium_days);
    }
    call.reply.shopdata = {offer.type == OfferType::Item ? "item" : "coin", offer.id};
}

void buy_shop_item(Call& call) {
    Account& account = call.account();
    const Offer* offer = call.tables.shop.find(call.number("ItemId"));
    require(offer, not_on_offer);
    const std::optional<tables::Terms> terms =
        terms_of(*offer, {.gold = account.gold,
                          .card_cap = account.card_cap,
                          .has_premium_pass = account.premium_until > call.now,
                          .has_bought_it = account.offers_bought.contains(offer->id)});
    // No terms means the offer is closed to this account. For a bulk offer this is reported as a
    // lack of gold.
    require(terms, offer->bulk ? refusal::not_enough_gold : not_on_offer);

    // Without this check the branch below would charge diamonds for an offer in another currency.
    require(offer->cost_type != tables::Currency::Other, not_on_offer);
    if (offer->cost_type == tables::Currency::Gold) {
        pay(account.gold, terms->price, refusal::not_enough_gold);
    } else {
        pay(account.diamonds, terms->price, refusal::not_enough_diamonds);
    }
    if (offer->once) {
        account.offers_bought.insert(offer->id);
    }
    // `open_pack` can still refuse when the collection is full, after the price has been taken, so
    // a refusal has to drop the changes of the whole call.
    if (offer->type == OfferType::Card) {
        open_pack(call, *offer, terms->cards);
    } else {
        deliver_goods(call, *offer);
    }
}

// Counts are kept by card id, so a card found in two boxes is listed twice with the same number.
// Offers without a box add nothing.
void box_status(Call& call) {
    const std::map<int, int>& steps = call.account().box_steps;
    for (const Offer& offer : call.tables.shop) {
        for (const int card_id : offer.box) {
            call.reply.userdata.user_shopbox_info.push_back(
                {std::to_string(card_id), steps.contains(card_id) ? steps.at(card_id) : 0});
        }
    }
}

void activate_item(Call& call) {
    Account& account = call.account();
    const tables::Item* item = call.tables.items.find(call.number("ItemID"));
    require(item, item_cannot_be_used);
    // One use costs `takes` pieces, and they are taken before the effect is applied.
    take_item(account, {item->id, item->takes});
    switch (item->effect) {
        case ItemEffect::Pack: {
            // A pack item shares its id with the shop offer that describes its contents.
            const Offer& pack = call.tables.shop.at(item->id);
            return open_pack(call, pack, pack.cards);
        }
        case ItemEffect::Energy:
            return credit(account.energy.amount, item->amount);
        case ItemEffect::ArenaTickets:
            return credit(account.arena_tickets.amount, item->amount);
        default:
            refuse(item_cannot_be_used);
    }
}

} // namespace

void add_shop(Features& features) {
    features.on(ApiLinks::BuyShopItem, buy_shop_item);
    features.on(ApiLinks::GetBoxInfo, box_status);
    features.on(ApiLinks::UseItem, activate_item);
}

} // namespace server
