// The scene "PlayerDatabase": every card of the game at its top level.

#include "client/core/common/scroller_controller.h"
#include "client/widgets/card_search.h"

namespace client {

/// A tile with the card's name and story beside it; all of it takes the long press.
class PlayerDatabase_CellView : public CardTile {
public:
    void SetData(const CardFace& face) {
        set_player(face);
        show_sale(true);
        object()["Name"].set_text(face.card().name);
        object()["Rarity"].set_text(rarity_text(face.card().rarity));
        object()["Glow"].set_color(rarity_color(face.card().rarity));
        object()["Info"].set_text(tr(face.card().desc));
    }
};

class PlayerDatabase_ScrollerController : public ScrollerController<CardFace, PlayerDatabase_CellView> {
public:
    void sort_inventory() {
        load_database_data(apply_search_modes(generate_database_data(), user().EditorSearchMode));
    }

    void change_driection_of_sort() { load_database_data({rows().rbegin(), rows().rend()}); }

    Object NothingFound;

private:
    void on_start() override { load_database_data(generate_database_data()); }

    static std::vector<CardFace> generate_database_data() {
        std::vector<CardFace> faces;
        for (const GameStart_Carddata_Info& card : cards().Dic_cards()) {
            // At its top level, with what the levels table pays for a card of its rarity there.
            CardFace face = CardFace::of(card.id, card.top_level());
            face.sale = cards().prices(card.rarity, face.level).sale;
            faces.push_back(std::move(face));
        }
        return faces;
    }

    void load_database_data(std::vector<CardFace> faces) {
        NothingFound.set_active(faces.empty());
        show(std::move(faces));
        scroller->scroll_to(0);
    }
};

ENGINE_COMPONENT(PlayerDatabase_CellView);
ENGINE_COMPONENT(PlayerDatabase_ScrollerController, scroller, NothingFound, sort_inventory,
                 change_driection_of_sort);

} // namespace client
