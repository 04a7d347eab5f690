#include "client/screens/progression/shop_box_contents.h"
#include "client/screens/progression/shop_offers.h"
#include "client/widgets/box_opening.h"

namespace client {

namespace {

constexpr Color short_of_money = Color::rgb(0xFF5D6C);
constexpr int items_page = 4;

/// What a purchase changes of the account, by what it bought. Gold stays as it was after an item.
Holdings bought_with(const std::string& kind) {
    namespace take = holding;
    return kind == "card"   ? take::gold | take::diamonds | take::cards | take::card_archive
           : kind == "coin" ? take::gold | take::diamonds
           : kind == "item" ? take::diamonds | take::runes | take::card_cap | take::items
                            : take::none;
}

/// The shop's two panels: the one that confirms a purchase, and the one that describes an offer.
class Laden_BuyHandler : public Component {
public:
    void buyPlayerPack(const Object& button) {
        choose(button);
        const tables::Offer& offer = *chosen_.offer;
        show_offer(BuyPlayerPack, chosen_);
        BuyPlayerPack["BuyPlayer_Value"].set_text(chosen_.terms.price);
        for (const char* icon : {"BuyPlayer_Cur", "IMG_CUR1", "IMG_CUR2"}) {
            show_currency(BuyPlayerPack[icon], offer);
        }

        const Object balance = BuyPlayerPack["Panel_currenzyinfo"];
        balance.set_active(offer.type == tables::OfferType::Card);
        // A balance only of gold or diamonds; another currency leaves both texts as they were.
        if (offer.cost_type != tables::Currency::Other) {
            const int before = balance_of(offer.cost_type);
            const int after = before - chosen_.terms.price;
            balance["VAL_BEVOR"].set_text(before);
            balance["VAL_AFTER"].set_text(after);
            balance["VAL_AFTER"].set_color(after < 0 ? short_of_money : Color());
        }
        BuyPlayerPack.show();
    }

    Routine buyPlayerPackConfirm() {
        hidePlayerpack();
        const std::string link = fill(ApiLinks::BuyShopItem, {{"ItemId", chosen_.offer->id}});
        const Reply reply = co_await ask_server(link);
        if (!accept(reply, bought_with(reply->shopdata.typ))) {
            co_return;
        }
        const std::string& bought = reply->shopdata.typ;
        if (bought == "card") {
            // The box opens in the picture of the offer that was confirmed, whatever the reply calls it.
            open_box(reply, world().scene_name(), chosen_.offer->image);
        } else if (bought == "coin" || bought == "item") {
            celebrate(chosen_.offer->image);
            // An item rebuilds the offers and leads to their items; coins leave them as they were built, so
            // that the gold that they bring shows in the offers when the shop is entered again.
            if (bought == "item") {
                sibling<Laden_ScrollerController_Player>().reload_shop(items_page);
            }
        }
    }

    void hidePlayerpack() const { BuyPlayerPack.hide(); }

    Routine showPlayerPackInfo(Object button) {
        choose(button);
        const bool is_box = !chosen_.offer->box.empty();
        if (is_box) {
            const std::string link = fill(ApiLinks::GetBoxInfo);
            const Reply reply = co_await ask_server(link);
            if (!accept(reply, holding::none)) {
                co_return;
            }
            sibling<BoxInfo_ScrollerController>().loadBoxData(reply->userdata.user_shopbox_info);
        }
        show_offer(PlayerPackInfo, chosen_);
        show_rates(PlayerPackInfo["Panel_Info_Card"], *chosen_.offer);
        PlayerPackInfo["BuyBoxInfo"].set_active(is_box);
        PlayerPackInfo["BuyPlayerInfo"].set_active(!is_box);
        PlayerPackInfo.show();
    }

    void show_pull_rate() const {
        game().open_page(fmt::format("/pull-rates/{}/{}/", language(), chosen_.offer->id));
    }

    Object BuyPlayerPack, PlayerPackInfo;

private:
    void choose(const Object& button) {
        chosen_ = button.parent().get<Laden_Scroller_PlayerCellView>().row();
    }

    Laden_ScrollerData_Player chosen_;
};

ENGINE_COMPONENT(Laden_BuyHandler, BuyPlayerPack, PlayerPackInfo, buyPlayerPack, buyPlayerPackConfirm,
                 hidePlayerpack, showPlayerPackInfo, show_pull_rate);

} // namespace

} // namespace client
