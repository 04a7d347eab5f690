#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/screens/classic_team/inventory_list.h"

namespace client {

/// A card of the sell tray, with its price and the button that takes it back.
class SellCellView : public Component {
public:
    void SetData(const CardFace& face) const;
    void f_sellback() const;

    Ref<CardTile> player_card;
    Object player_sale;
};

/// The tray in which cards are collected and then sold together.
class SellScrollerController : public ScrollerController<CardFace, SellCellView> {
public:
    void f_addToSellScroller(int unit_id);
    /// Moves the listed cards of a rarity into the tray; 0 gives all of the tray back.
    void addCardstoSellScroller(int rarity);
    void give_back(int unit_id);
    /// Fills the cells again, from the start of the tray.
    void f_refresh() { f_refresh(rows()); }

    void show_SellMessageBox() const;
    Routine MessageBoxY();
    void MessageBoxN() const { MessageBoxYN.hide(); }

    Object pnl_SellFast, Tray_Empty, sellValue, sellCount, MessageBoxYN;

private:
    void on_start() override;
    void take_from_inventory(const std::function<bool(const CardFace&)>& wanted,
                             TeamEdit_InventorySortHandler::Place place);
    /// Shows the rows from the start of the tray, with their count and "+" and their sum.
    void f_refresh(std::vector<CardFace> faces);
};

} // namespace client
