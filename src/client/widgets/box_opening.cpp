/*
 * Helpers shared by the screens that sell or use goods. Opening a box leaves its cards, item,
 * picture and origin in the player's state and then changes the scene, so all of that must be
 * written before the jump.
 */
#include "client/widgets/box_opening.h"

namespace client {

void open_box(const Reply& reply, std::string origin, std::optional<std::string> animation) {
    GameStart_UserInit& player = user();
    player.Box_opening_active = false;
    player.Box_player_save = reply->new_units;
    player.Box_opening_saveItem = reply->shopdata.item;
    // A pack bought in the shop opens in its own picture; one from the bag in the common one.
    const tables::Offer* offer = content().shop.find(reply->shopdata.item);
    // A picture given by the caller wins. Without one, the offer's own image is used only if the
    // origin is "Laden" and the shop knows the item; otherwise the common pack is shown.
    player.ShopBoxopenAnimation = animation                    ? *animation
                                  : origin == "Laden" && offer ? offer->image
                                                               : "pack_common";
    // Moved only now, because the choice above still compares the origin.
    player.ShopBoxopenScene = std::move(origin);
    scenes().Jump_To_PlayerPull();
}

void show_currency(const Object& image, const tables::Offer& offer) {
    if (const Picture icon = bundles().LoadAssetBundle("shop_asset").picture("icon_" + offer.cost_key)) {
        image.set_picture(icon);
    }
}

int balance_of(tables::Currency currency) {
    // Any currency other than Gold is read from the Diamand balance.
    return currency == tables::Currency::Gold ? user().Gold : user().Diamand;
}

void celebrate(const std::string& image) {
    const Object effect = bundles().LoadExplosions("Goods").instantiate({});
    effect["img_goods"].set_picture(bundles().Load_ShopAsset(image));
}

} // namespace client
