#include "client/screens/progression/shop_offers.h"

#include "client/widgets/box_opening.h"
#include "client/widgets/card_tile.h"

namespace client {

namespace {

using tables::OfferType;

struct Page {
    OfferType type;
    int title;
};

constexpr Page pages[] = {
    {OfferType::Card, 16}, {OfferType::Gems, 35}, {OfferType::Coin, 36}, {OfferType::Item, 1036}};
constexpr int count_pages = std::size(pages);
constexpr size_t offers_between_shopkeepers = 3;

tables::Customer customer_for(const tables::Offer& offer) {
    return {.gold = user().Gold,
            .card_cap = user().User_playercap,
            .has_premium_pass = user().has_premium_pass(),
            .has_bought_it =
                std::ranges::count(user().Shopstatistik, offer.id, &protocol::ShopStatistik::id) > 0};
}

/// How many cards, coins or items the offer holds.
int quantity_of(const Laden_ScrollerData_Player& row) {
    return row.offer->items.empty() ? row.terms.cards : row.offer->items.front().value;
}

} // namespace

void show_offer(const Object& panel, const Laden_ScrollerData_Player& row) {
    const tables::Offer& offer = *row.offer;
    panel["txt_BoxName"].set_text(tr(offer.des));
    panel["txt_info"].set_text(support::replace_all(tr(offer.info), "{X}", std::to_string(row.terms.cards)));
    panel["img_BoxImage"].set_picture(bundles().Load_ShopAsset(offer.image));
    panel["img_lightstrapes_big"].set_color(Color::rgb(offer.tint, 0.6f));
    panel["img_lightstrapes_smal"].set_color(Color::rgb(offer.tint));
    panel["txt_quantity"].set_text(quantity_of(row) > 1 ? fmt::format("×{}", quantity_of(row)) : "");
}

void show_rates(const Object& block, const tables::Offer& offer) {
    block.set_active(offer.type == OfferType::Card);
    int rarity = 0;
    for (const std::string name : {"common", "rare", "epic", "legendary", "mythic"}) {
        const float rate = offer.rates[rarity++];
        const Object text = block["txt_" + name];
        text.set_text(fmt::format("{:g}%", rate));
        text.parent().set_alpha(rate > 0 ? 1 : 0.35f);
        block["img_" + name].set_color(rarity_color(rarity));
    }
}

void Laden_Scroller_PlayerCellView::SetData(const Laden_ScrollerData_Player& row) {
    row_ = row;
    const Object cell = object();
    show_offer(cell, row);
    show_rates(cell["Rates"], *row.offer);
    cell["box_color"].set_color(Color::rgb(row.offer->tint));
    cell["txt_BoxPrice"].set_text(row.terms.price);
    cell["img_BoxPriceTyp"].set_picture(currency_icon(row.offer->cost_type));
}

void Laden_ScrollerController_Player::set_page(int index) {
    page_index_ = index;
    pageName.set_text(tr(pages[index - 1].title));
    int page = 0;
    for (const Object& tab : Tabs.children()) {
        tab["Focus"].set_active(++page == index);
    }
    reload_shop();
    scroller->scroll_to(0);
}

void Laden_ScrollerController_Player::change_shopeItems(const std::string& direction) {
    const int step = direction == "left" ? count_pages - 1 : 1;
    set_page((page_index_ - 1 + step) % count_pages + 1);
}

void Laden_ScrollerController_Player::reload_shop() {
    std::vector<Laden_ScrollerData_Player> offers;
    for (const tables::Offer& offer : content().shop) {
        const std::optional<tables::Terms> terms = terms_of(offer, customer_for(offer));
        if (terms && offer.type == pages[page_index_ - 1].type) {
            offers.push_back({&offer, *terms});
        }
    }
    // A short page stands in the middle, between the shopkeepers.
    const float needed =
        static_cast<float>(offers.size()) * (scroller->cell.size().x + scroller->gap.x) - scroller->gap.x;
    scroller->padding = std::max((scroller->object().size().x - needed) / 2, 24.f);
    Shopkeepers.set_active(offers.size() <= offers_between_shopkeepers);
    show(std::move(offers));
}

ENGINE_COMPONENT(Laden_Scroller_PlayerCellView);
ENGINE_COMPONENT(Laden_ScrollerController_Player, scroller, pageName, Tabs, Shopkeepers, set_page,
                 change_shopeItems);

} // namespace client
