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
    /// Pages count from 1.
    void set_page(int index);
    /// One page on, or back for "left".
    void change_shopeItems(const std::string& direction);
    /// Lists the page on show again, and both shelves, for the account as it is now.
    void reload_shop();

    Object pageName, Shopkeepers;
    /// The gems and coins, and the items, of the tabs beside the offer pages.
    Ref<RecyclingList> premium_shelf, item_shelf;

private:
    void on_start() override { set_page(1); }

    void fill_shelf(RecyclingList& shelf, std::vector<Laden_ScrollerData_Player>& rows,
                    std::initializer_list<tables::OfferType> types) const;

    int page_index_ = 1;
    std::vector<Laden_ScrollerData_Player> premium_rows_, item_rows_;
};

} // namespace client
