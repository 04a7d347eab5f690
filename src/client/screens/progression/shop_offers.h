#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// An offer on the terms that it is made to this player.
struct Laden_ScrollerData_Player {
    const tables::Offer* offer = nullptr;
    tables::Terms terms;
};

/// Fills a template "offer_display" and the offer's name and description beside it.
void show_offer(const Object& panel, const Laden_ScrollerData_Player& row);
/// Fills a template with a text and a jewel for each rarity, or hides it for what is no pack.
void show_rates(const Object& block, const tables::Offer& offer);

/// One offer in the list.
class Laden_Scroller_PlayerCellView : public Component {
public:
    void SetData(const Laden_ScrollerData_Player& row);
    const Laden_ScrollerData_Player& row() const { return row_; }

private:
    Laden_ScrollerData_Player row_;
};

/// The shop's four pages of offers, stepped through with the arrows, and the shelves of the other two tabs.
class Laden_ScrollerController_Player
    : public ScrollerController<Laden_ScrollerData_Player, Laden_Scroller_PlayerCellView> {
public:
    /// Shows one of the pages as they were built. Pages count from 1; any other number does nothing.
    void set_page(int index);
    /// One page on, or back for "left".
    void change_shopeItems(const std::string& direction);
    /// Builds all pages and both shelves again for the account as it is now, and shows that page.
    void reload_shop(int page);

    Object pageName, Shopkeepers;
    /// The gems and coins, and the items, of the tabs beside the offer pages.
    Ref<RecyclingList> premium_shelf, item_shelf;

private:
    /// Once the offers are built the shop stands open, and a later scene owes its open wall to it no more.
    void on_start() override {
        reload_shop(1);
        user().Jump_from_Fusion = false;
    }

    void fill_shelf(RecyclingList& shelf, std::vector<Laden_ScrollerData_Player>& rows,
                    std::initializer_list<tables::OfferType> types) const;

    int page_index_ = 1;
    std::array<std::vector<Laden_ScrollerData_Player>, 4> pages_;
    std::vector<Laden_ScrollerData_Player> premium_rows_, item_rows_;
};

} // namespace client
