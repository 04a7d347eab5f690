/*
 * Lists the cards of a box with the number of copies drawn: loadBoxData drops unknown cards and
 * starts the list at the top, and SetData fills each row.
 */
#include "client/screens/progression/shop_box_contents.h"

#include "client/widgets/card_gestures.h"
#include "client/widgets/card_tile.h"

namespace client {

namespace {

int card_id_of(const protocol::BoxInfoStep& row) {
    // An id that is not a number becomes 0, and its row stays only if the catalogue has a card 0.
    return support::parse_int(row.id).value_or(0);
}

} // namespace

void BoxInfo_CellView::SetData(const protocol::BoxInfoStep& row) {
    player.get<CardTile>().set_player(CardFace::of(card_id_of(row), 1));
    boxstatus_info.set_text(fmt::format("{} / {}", row.step, tables::copies_in_box));
    boxstatus->set_max(tables::copies_in_box);
    boxstatus->set_value(static_cast<float>(row.step));
}

void BoxInfo_CellView::show_info() const {
    open_card_details(player.get<CardTile>().face());
}

void BoxInfo_ScrollerController::loadBoxData(std::vector<protocol::BoxInfoStep> shopbox) {
    // The list is taken by value, so erasing rows leaves the caller's copy alone.
    std::erase_if(shopbox, [](const auto& row) { return !cards().Dic_cards().contains(card_id_of(row)); });
    show(std::move(shopbox));
    scroller->scroll_to(0);
}

ENGINE_COMPONENT(BoxInfo_CellView, player, boxstatus_info, boxstatus, show_info);
ENGINE_COMPONENT(BoxInfo_ScrollerController, scroller);

} // namespace client
