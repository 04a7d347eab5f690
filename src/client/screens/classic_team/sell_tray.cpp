/*
 * Gathers cards out of the inventory list into a tray, totals their sale values and sells them in
 * one request. A card moves between the two lists as its whole row, taken out of one and added to
 * the other, so it is not listed twice. Each change of the tray ends in the private `f_refresh`,
 * which keeps sum, count and rows in step. Nothing is sold before the message box is confirmed,
 * and the deck is saved ahead of the sale.
 */
#include "client/screens/classic_team/sell_tray.h"

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/team_edit.h"

namespace client {

namespace {

constexpr int text_sell_question = 98, text_stands_in_a_deck = 3201;

/// By rarity. Mythic cards are too precious to be sold in bulk.
constexpr const char* quick_sell_buttons[] = {"Button_sell_common", "Button_sell_rare", "Button_sell_epic",
                                              "Button_sell_leg"};

} // namespace

void SellCellView::SetData(const CardFace& face) const {
    player_card->set_player(face);
    player_card->show_skills(user().TeamEditSkillView);
    player_sale.set_text(fmt::format("+{}", face.sale));
}

void SellCellView::f_sellback() const {
    scripts().get<SellScrollerController>().give_back(player_card->face().unit_id);
}

void SellScrollerController::on_start() {
    // The counter is raised before use, so the four buttons take the colours of rarities 1 to 4.
    for (int rarity = 0; const char* button : quick_sell_buttons) {
        pnl_SellFast[button]["Icon"].set_color(rarity_color(++rarity));
    }
    f_refresh({});
}

void SellScrollerController::f_addToSellScroller(int unit_id) {
    const auto& listed = sibling<TeamEdit_InventorySortHandler>().rows();
    if (std::ranges::count(listed, unit_id, &CardFace::unit_id) == 0) {
        // A tile of the deck: it goes back, and neither list moves.
        return;
    }
    if (stands_in_another_deck(unit_id)) {
        show_message(tr(text_stands_in_a_deck));
        return;
    }
    take_from_inventory([&](const CardFace& face) { return face.unit_id == unit_id; },
                        TeamEdit_InventorySortHandler::Place::kept);
}

// The list goes back to its top either way. Cards standing in another deck are passed over without
// the message that a single drop shows.
void SellScrollerController::addCardstoSellScroller(int rarity) {
    if (rarity == 0) {
        // The rows have to reach the list before the tray is emptied, as they are held nowhere
        // else.
        sibling<TeamEdit_InventorySortHandler>().append(rows());
        f_refresh({});
        return;
    }
    take_from_inventory(
        [&](const CardFace& face) {
            return face.unit_rarity == rarity && !stands_in_another_deck(face.unit_id);
        },
        TeamEdit_InventorySortHandler::Place::top);
}

void SellScrollerController::take_from_inventory(const std::function<bool(const CardFace&)>& wanted,
                                                 TeamEdit_InventorySortHandler::Place place) {
    std::vector<CardFace> faces = rows();
    std::ranges::move(sibling<TeamEdit_InventorySortHandler>().take(wanted, place), std::back_inserter(faces));
    f_refresh(std::move(faces));
}

void SellScrollerController::give_back(int unit_id) {
    // The row itself goes back, as the tile of a swap may have made it.
    std::vector<CardFace> faces = rows();
    const auto row = std::ranges::find(faces, unit_id, &CardFace::unit_id);
    if (row != faces.end()) {
        // Copied into the list before the erase, which invalidates `row`.
        sibling<TeamEdit_InventorySortHandler>().append({*row});
        faces.erase(row);
        f_refresh(std::move(faces));
    }
}

// Sales of 35, 35 and 100 show as "+170" with a count of 3; an empty tray shows "+0". The faces
// are moved into the list last, after everything that reads them.
void SellScrollerController::f_refresh(std::vector<CardFace> faces) {
    int runes = 0;
    for (const CardFace& face : faces) {
        runes += face.sale;
    }
    sellValue.set_text(fmt::format("+{}", runes));
    sellCount.set_text(std::ssize(faces));
    Tray_Empty.set_active(faces.empty());
    show(std::move(faces));
    scroller->scroll_to(0);
}

void SellScrollerController::show_SellMessageBox() const {
    MessageBoxYN["Text_info"].set_text(tr(text_sell_question, sellCount.text()));
    MessageBoxYN["Text_Value"].set_text(sellValue.text());
    MessageBoxYN.show();
}

Routine SellScrollerController::MessageBoxY() {
    MessageBoxYN.hide();
    // The server sells no card of a deck, so it has to learn first which ones were swapped out.
    const bool saved = co_await sibling<TeamEdit>().saveDeck();
    if (!saved) {
        co_return;
    }
    // Units 12 and 40 go out as "[12,40]".
    const std::string link = fill(ApiLinks::RecycleUnit, {{"UnitArray", unit_array(rows())}});
    const Reply reply = co_await ask_server(link);
    // A sale pays runes and takes the cards away; nothing else of the account changes here.
    if (accept(reply, holding::runes | holding::cards)) {
        f_refresh({});
        sellValue.set_text("0");
        // The tray must be empty by now, because the list leaves out whatever the tray still
        // holds.
        sibling<TeamEdit_InventorySortHandler>().refresh_inventory_complete();
        sibling<TeamEdit>().show_balance();
    }
}

ENGINE_COMPONENT(SellCellView, player_card, player_sale, f_sellback);
ENGINE_COMPONENT(SellScrollerController, scroller, pnl_SellFast, Tray_Empty, sellValue, sellCount,
                 MessageBoxYN, addCardstoSellScroller, show_SellMessageBox, MessageBoxY, MessageBoxN);

} // namespace client
