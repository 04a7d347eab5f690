#include "client/widgets/box_opening.h"

namespace client {

namespace {

/// One stack of items.
class ItemsInventory_CellView : public Component {
public:
    void SetData(const protocol::Items& stack, bool selected) {
        itemId = stack.id;
        // An item that the table lacks still shows its id and count, with neither name nor picture.
        const tables::Item* item = content().items.find(stack.id);
        txt_itemid.set_text(stack.id);
        itemName.set_text(item ? tr(item->title) : "");
        desc.set_text(item ? tr(item->desc) : "");
        value.set_text(stack.value);
        icon.set_picture(item ? bundles().Load_ShopAsset(item->name) : Picture());
        Focus.set_active(selected);
    }

    Object txt_itemid, itemName, desc, value, icon, Focus;
    int itemId = 0;
};

/// The player's items and the panel in which one is used: the template "item_inventory". It fills itself
/// whenever it is shown.
class Inventar : public Component {
public:
    void set_ItemINFO(const Object& row) {
        selected_id_ = row.get<ItemsInventory_CellView>().itemId;
        loadData();
    }

    Routine activate_item() {
        if (!selected_id_) {
            co_return;
        }
        const int item_id = *selected_id_;
        const std::string link = fill(ApiLinks::UseItem, {{"ItemID", item_id}});
        const Reply reply = co_await ask_server(link);
        const Holdings used = reply->new_units.empty() ? holding::energy | holding::tickets
                                                       : holding::cards | holding::card_archive;
        if (!accept(reply, holding::items | used)) {
            co_return;
        }
        if (reply->new_units.empty()) {
            if (const tables::Item* item = content().items.find(item_id)) {
                celebrate(item->name);
            }
        } else {
            open_box(reply, world().scene_name());
        }
        loadData();
    }

    Ref<RecyclingList> ScrollerItems;
    Object Info, Advice, NoItems, Selected_Item_Name, Selected_Item_desc, Selected_Item_img, btnActivate;

private:
    void on_start() override {
        started_ = true;
        loadData();
    }

    void on_shown(bool shown) override {
        if (shown && started_) {
            loadData();
        }
    }

    void loadData() {
        const std::vector<protocol::Items> stacks = user().User_item_inventory;
        ScrollerItems->reload(
            {.count = static_cast<int>(stacks.size()), .fill = [this, stacks](Object cell, int index) {
                 cell.get<ItemsInventory_CellView>().SetData(stacks[index], stacks[index].id == selected_id_);
             }});
        NoItems.set_active(stacks.empty());

        const bool owned =
            selected_id_ && std::ranges::count(stacks, *selected_id_, &protocol::Items::id) > 0;
        Info.set_active(owned);
        Advice.set_active(!owned);
        if (owned) {
            const tables::Item* item = content().items.find(*selected_id_);
            Selected_Item_Name.set_text(item ? tr(item->title) : "");
            Selected_Item_desc.set_text(item ? tr(item->desc) : "");
            Selected_Item_img.set_picture(item ? bundles().Load_ShopAsset(item->name) : Picture());
            // The skip ticket is spent on a mission. The classic hub's bag offers every item alike, and the
            // server answers.
            btnActivate.set_active(*selected_id_ != tables::skip_ticket_item ||
                                   world().scene_name() == "HomeScreen");
        }
    }

    /// The item chosen last, from the moment a row is first chosen.
    std::optional<int> selected_id_;
    bool started_ = false;
};

ENGINE_COMPONENT(ItemsInventory_CellView, txt_itemid, itemName, desc, value, icon, Focus);
ENGINE_COMPONENT(Inventar, ScrollerItems, Info, Advice, NoItems, Selected_Item_Name, Selected_Item_desc,
                 Selected_Item_img, btnActivate, set_ItemINFO, activate_item);

} // namespace

} // namespace client
