#include "client/widgets/owned_card_cell.h"
#include "protocol/body_text.h"

namespace client {

namespace {

constexpr int text_sell_question = 98;

/// Adds what is absent and removes what is present. True when it is present afterwards.
template <class T>
bool toggle(std::vector<T>& list, const T& value) {
    if (std::erase(list, value) > 0) {
        return false;
    }
    list.push_back(value);
    return true;
}

/// Nothing chosen lets everything pass.
template <class T>
bool passes(const std::vector<T>& chosen, const T& value) {
    return chosen.empty() || std::ranges::count(chosen, value) > 0;
}

} // namespace

/// The scene "PlayerSell": cards are picked by hand or by rarity and kind, and sold for runes.
class PlayerSell : public Component {
public:
    void select_SellItem(const Object& tile) {
        const int unit_id = tile.get<CardTile>().face().unit_id;
        if (!stands_in_a_deck(unit_id)) {
            tile.get<CardTile>().set_marked(toggle(selection_, unit_id));
            update_sell_price();
        }
    }

    void select_rarity(int rarity) {
        filter[fmt::format("Image_Rarity_{}", rarity)]["Image"].set_active(toggle(sell_rarity, rarity));
    }

    void select_type(const std::string& kind) {
        filter["Image_" + kind]["Image"].set_active(toggle(sell_type, kind));
    }

    /// Replaces the selection by the spare cards of the chosen rarities and kinds.
    void include_selected_rarity() {
        selection_.clear();
        // A walk down the list for each rarity in the order chosen, or else for each kind.
        const auto take = [this](const auto& fits) {
            for (const CardFace& face : cards_) {
                if (!stands_in_a_deck(face.unit_id) && fits(face) &&
                    std::ranges::count(selection_, face.unit_id) == 0) {
                    selection_.push_back(face.unit_id);
                }
            }
        };
        for (const int rarity : sell_rarity) {
            // The unit's own rarity, as the account lists it.
            take([&](const CardFace& face) {
                return face.unit_rarity == rarity && passes(sell_type, face.kind);
            });
        }
        if (sell_rarity.empty()) {
            for (const std::string& kind : sell_type) {
                take([&](const CardFace& face) { return face.kind == kind; });
            }
        }
        sell_rarity.clear();
        sell_type.clear();
        for (const Object& button : filter.children()) {
            button["Image"].hide();
        }
        load_Data();
    }

    void show_saveQuestion() const {
        if (!selection_.empty()) {
            btn_SaveQuestion["Text_info"].set_text(
                tr(text_sell_question, static_cast<int>(selection_.size())));
            btn_SaveQuestion["Text_Value"].set_text(sellPrice.text());
            btn_SaveQuestion.show();
        }
    }

    void close_save_Question() const { btn_SaveQuestion.hide(); }

    Routine sell_players() {
        protocol::RecycleBody sale;
        for (const int unit_id : selection_) {
            sale.push_back({unit_id});
        }
        const std::string link = fill(ApiLinks::RecycleUnits), body = protocol::recycle_body(sale);
        const Reply reply = co_await ask_server(link, body);
        if (accept(reply, holding::runes | holding::cards)) {
            reset_sell_data();
            close_save_Question();
        }
    }

    Ref<RecyclingList> myScroller;
    Object filter, sellPrice, playerCount, btn_SaveQuestion;

private:
    void on_start() override {
        for (int rarity = 1; rarity <= 5; ++rarity) {
            filter[fmt::format("Image_Rarity_{}", rarity)]["Icon"].set_color(rarity_color(rarity));
        }
        reset_sell_data();
    }

    /// The weakest spare cards come first, and those of the decks last.
    void reset_sell_data() {
        selection_.clear();
        cards_ = owned_cards();
        const auto in_decks = std::ranges::stable_partition(
            cards_, [](const CardFace& face) { return !stands_in_a_deck(face.unit_id); });
        std::ranges::sort(cards_.begin(), in_decks.begin(), {},
                          [](const CardFace& face) { return std::pair(face.health, -face.unit_id); });
        load_Data();
    }

    void load_Data() {
        myScroller->reload({.count = static_cast<int>(cards_.size()), .fill = [this](Object cell, int index) {
                                cell.get<AnimalCellView>().SetData(cards_[index]);
                                cell.get<CardTile>().set_marked(
                                    std::ranges::count(selection_, cards_[index].unit_id) > 0);
                            }});
        myScroller->scroll_to(0);
        update_sell_price();
    }

    void update_sell_price() const {
        int runes = 0;
        for (const int unit_id : selection_) {
            runes += cards().prices(cards().Dic_invenarPlayer.at(unit_id)).sale;
        }
        sellPrice.set_text(runes);
        // Of all the units that the account lists, those of the decks too.
        playerCount.set_text(fmt::format("{} / {}", selection_.size(), user().Player_inventory.size()));
    }

    std::vector<CardFace> cards_;
    /// Unit ids, in the order in which they were picked.
    std::vector<int> selection_;
    std::vector<int> sell_rarity;
    std::vector<std::string> sell_type;
};

ENGINE_COMPONENT(PlayerSell, myScroller, filter, sellPrice, playerCount, btn_SaveQuestion, select_SellItem,
                 select_rarity, select_type, include_selected_rarity, show_saveQuestion, close_save_Question,
                 sell_players);

} // namespace client
