#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/widgets/card_tile.h"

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

    void show_SellMessageBox() const;
    Routine MessageBoxY();
    void MessageBoxN() const { MessageBoxYN.hide(); }

    Object pnl_SellFast, Tray_Empty, sellValue, sellCount, MessageBoxYN;

private:
    void on_start() override;
    void take_from_inventory(const std::function<bool(const CardFace&)>& wanted);
    void f_refresh(std::vector<CardFace> faces);
};

} // namespace client
