/*
 * Turns the shop table into rows of offers on the terms that hold for this player, and draws them
 * on pages and shelves. reload_shop filters the table into member vectors; set_page and
 * change_shopeItems then switch between those vectors without working out terms again, so a change
 * in gold or purchases shows after the next reload_shop. Each row ends in a cell's SetData, which
 * keeps it for the buy buttons and draws it through show_offer and show_rates. The tab handler
 * works on its own and shares no state with the pages.
 */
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

/// The title of the last page is no language text: it reads "Items" in every language.
constexpr int items_title = 0;
// The position is the page number less one, and the reload after an item purchase asks for page 4,
// so the items must stay fourth. The header's pages_ has room for four vectors; a further entry
// here needs a larger array there, or reload_shop writes past its end.
constexpr Page pages[] = {
    {OfferType::Card, 16}, {OfferType::Gems, 35}, {OfferType::Coin, 36}, {OfferType::Item, items_title}};
constexpr int count_pages = std::size(pages);
constexpr size_t offers_between_shopkeepers = 3;

// Built anew for each offer because has_bought_it depends on the offer's id; one matching entry is
// enough.
tables::Customer customer_for(const tables::Offer& offer) {
    return {.gold = user().Gold,
            .card_cap = user().User_playercap,
            .has_premium_pass = user().has_premium_pass(),
            .has_bought_it =
                std::ranges::count(user().Shopstatistik, offer.id, &protocol::ShopStatistik::id) > 0};
}

/// The offers of these kinds that are made to the player now, in the table's order.
std::vector<Laden_ScrollerData_Player> offers_of(std::initializer_list<OfferType> types) {
    std::vector<Laden_ScrollerData_Player> offers;
    for (const tables::Offer& offer : content().shop) {
        const std::optional<tables::Terms> terms = terms_of(offer, customer_for(offer));
        if (terms && std::ranges::count(types, offer.type) > 0) {
            // The row holds the address of the table's own offer, so it is valid as long as
            // content().shop keeps its entries in place.
            offers.push_back({&offer, *terms});
        }
    }
    return offers;
}

/// A short list stands in the middle.
void centre(RecyclingList& list, size_t count) {
    // There is one gap fewer than cells: three cells of 300 with gaps of 20 need 940, so a list
    // 1200 wide gets a padding of 130. Four need 1260, which would give -30, and the floor of 24
    // holds instead.
    const float needed = static_cast<float>(count) * (list.cell.size().x + list.gap.x) - list.gap.x;
    list.padding = std::max((list.object().size().x - needed) / 2, 24.f);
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
    // Emptied for a quantity of 1 or less, so a reused cell does not keep the count of the offer
    // before it.
    panel["txt_quantity"].set_text(quantity_of(row) > 1 ? fmt::format("×{}", quantity_of(row)) : "");
}

void show_rates(const Object& block, const tables::Offer& offer) {
    block.set_active(offer.type == OfferType::Card);
    int rarity = 0;
    // The loop runs for a hidden block too, so an offer of another type also needs five rates and
    // five rate texts.
    for (const std::string name : {"common", "rare", "epic", "legendary", "mythic"}) {
        const float rate = offer.rates[rarity];
        const Object text = block["txt_" + name];
        text.set_text(offer.rate_texts[rarity++] + "%");
        text.parent().set_alpha(rate > 0 ? 1 : 0.35f);
        // rarity was raised when the text was read, so rates and texts are read at 0 to 4 while
        // colours are asked for with 1 to 5.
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
    show_currency(cell["img_BoxPriceTyp"], *row.offer);
}

void Laden_ScrollerController_Player::set_page(int index) {
    if (index < 1 || index > count_pages) {
        return;
    }
    page_index_ = index;
    const int title = pages[index - 1].title;
    pageName.set_text(title == items_title ? "Items" : tr(title));
    const std::vector<Laden_ScrollerData_Player>& offers = pages_[index - 1];
    // A short page stands between the shopkeepers.
    centre(*scroller, offers.size());
    Shopkeepers.set_active(offers.size() <= offers_between_shopkeepers);
    show(offers);
    scroller->scroll_to(0);
}

void Laden_ScrollerController_Player::change_shopeItems(const std::string& direction) {
    // Going left adds count_pages - 1 instead of subtracting 1, which keeps the remainder from
    // turning negative: from page 1, (0 + 3) % 4 + 1 is 4. Going right from page 4, (3 + 1) % 4 +
    // 1 is 1. A direction other than "left" counts as right.
    const int step = direction == "left" ? count_pages - 1 : 1;
    set_page((page_index_ - 1 + step) % count_pages + 1);
}

void Laden_ScrollerController_Player::reload_shop(int page) {
    for (int index = 0; index < count_pages; ++index) {
        pages_[index] = offers_of({pages[index].type});
    }
    fill_shelf(*premium_shelf, premium_rows_, {OfferType::Gems, OfferType::Coin});
    fill_shelf(*item_shelf, item_rows_, {OfferType::Item});
    // Comes last because set_page reads the vectors filled above.
    set_page(page);
}

void Laden_ScrollerController_Player::fill_shelf(RecyclingList& shelf, std::vector<Laden_ScrollerData_Player>& rows,
                                                 std::initializer_list<OfferType> types) const {
    rows = offers_of(types);
    centre(shelf, rows.size());
    // The lambda holds rows by reference and reads it whenever a cell is filled, so the vector
    // must outlive the shelf's use of it, as the members passed by reload_shop do.
    shelf.reload({.count = static_cast<int>(rows.size()), .fill = [&rows](Object cell, int index) {
                      cell.get<Laden_Scroller_PlayerCellView>().SetData(rows[index]);
                  }});
}

/// The strip of three tabs under the offers. A press that lands first on a tab's small title chooses that tab:
/// its big title and its page show, and the other two go back to their small titles.
class Laden_TabHandler : public Component {
public:
    Object TabPage_Player_small, TabPage_Player_big, TabPage_Player;
    Object TabPage_PremiumCurrenzy_small, TabPage_PremiumCurrenzy_big, TabPage_PremiumCurrenzy;
    Object TabPage_InventoryItems_small, TabPage_InventoryItems_big, TabPage_InventoryItems;

private:
    void on_frame() override {
        const engine::Pointer& pointer = world().input().pointer;
        if (!pointer.pressed) {
            return;
        }
        const std::vector<Object> hits = world().hit_test(pointer.position);
        if (hits.empty() || hits.front().tag() != "ShopTab") {
            return;
        }
        objectTouched_ = hits.front();
        using Tab = std::tuple<Object, Object, Object>;
        const std::array<Tab, 3> tabs{Tab(TabPage_Player_small, TabPage_Player_big, TabPage_Player),
                                      Tab(TabPage_PremiumCurrenzy_small, TabPage_PremiumCurrenzy_big, TabPage_PremiumCurrenzy),
                                      Tab(TabPage_InventoryItems_small, TabPage_InventoryItems_big, TabPage_InventoryItems)};
        const auto chosen = std::ranges::find(tabs, objectTouched_.name(),
                                              [](const auto& tab) { return std::get<0>(tab).name(); });
        if (chosen == tabs.end()) {
            return;
        }
        for (const auto& tab : tabs) {
            const auto& [small, big, page] = tab;
            // Compares addresses within the tabs array, so one entry alone counts as chosen; tab
            // must stay a reference, since a copy would never match.
            small.set_active(&tab != &*chosen);
            big.set_active(&tab == &*chosen);
            page.set_active(&tab == &*chosen);
        }
    }

    Object objectTouched_;
};

ENGINE_COMPONENT(Laden_Scroller_PlayerCellView);
ENGINE_COMPONENT(Laden_ScrollerController_Player, scroller, pageName, Shopkeepers, premium_shelf, item_shelf,
                 set_page, change_shopeItems);
ENGINE_COMPONENT(Laden_TabHandler, TabPage_Player_small, TabPage_Player_big, TabPage_Player,
                 TabPage_PremiumCurrenzy_small, TabPage_PremiumCurrenzy_big, TabPage_PremiumCurrenzy,
                 TabPage_InventoryItems_small, TabPage_InventoryItems_big, TabPage_InventoryItems);

} // namespace client
