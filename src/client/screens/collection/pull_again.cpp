#include "client/screens/collection/pull_again.h"

namespace client {

namespace {

enum class PaidIn { gold, diamonds, its_own_items };

/// One more box of an id, at a price that stays whatever the shop asks today. Fragments are paid in the
/// fragments of their own id.
struct PullAgainPrice {
    int item_id;
    int amount;
    PaidIn paid_in;
    std::string_view icon;
};

constexpr PullAgainPrice prices[] = {
    {1, 1000, PaidIn::gold, "icon_coin"},
    {2, 50, PaidIn::diamonds, "icon_gem"},
    {3, 400, PaidIn::diamonds, "icon_gem"},
    {5, 1000, PaidIn::its_own_items, "Fragment_Green"},
    {6, 1000, PaidIn::its_own_items, "Fragment_Blue"},
    {7, 1000, PaidIn::its_own_items, "Fragment_Violet"},
    {9, 10000, PaidIn::gold, "icon_coin"},
    {20, 300, PaidIn::diamonds, "icon_gem"},
};

int balance_for(const PullAgainPrice& price) {
    switch (price.paid_in) {
        case PaidIn::gold:
            return user().Gold;
        case PaidIn::diamonds:
            return user().Diamand;
        case PaidIn::its_own_items:
            break;
    }
    return user().item_count(price.item_id);
}

} // namespace

void offer_pull_again(const Object& panel, int item_id) {
    if (const auto price = std::ranges::find(prices, item_id, &PullAgainPrice::item_id);
        price != std::end(prices)) {
        const Picture icon = bundles().Load_ShopAsset(std::string(price->icon));
        panel["subtract"].set_text(price->amount);
        panel["endval"].set_text(balance_for(*price) - price->amount);
        panel["Image_cur_from"].set_picture(icon);
        panel["Image_cur_to"].set_picture(icon);
    }
    // The scene's own balance is a negative one, so that a box without a price is not offered.
    panel.set_active(support::parse_int(panel["endval"].text()).value_or(-1) >= 0);
}

} // namespace client
