#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "client/screens/classic_team/upgrade_panel.h"
#include "client/widgets/card_gestures.h"

namespace client {

namespace {

bool lies_under(const Object& zone, Vec2 point) {
    return zone.shown() && zone.bounds().contains(point);
}

/// The screen's gestures: a card is held for its details, dropped on a tile of its kind to compare and swap
/// the two, or dropped on the tray to be sold.
class TeamUIDragger : public CardGestures {
public:
    TeamUIDragger() {
        // A tile follows the finger from the first move; a card lifted out of the list waits while the finger
        // is back down by the list; a long press opens the details without a sound.
        drag_distance = 0;
        waits_by_the_list = true;
        // A card let go over the tray or a tile counts there, whether or not it was pulled out of the list.
        drops_unlifted = true;
        long_press_sound.clear();
    }

    /// The comparison's confirm button. Nothing reaches the server before the deck is saved.
    void switch_Player_Details() {
        if (to_slot_ == 0) {
            return;
        }
        CardTile& target = team().tile(std::exchange(to_slot_, 0));
        if (const int from_slot = team().slot_of(dropped_.unit_id); from_slot != 0) {
            team().tile(from_slot).set_player(target.face());
        } else {
            sibling<TeamEdit_InventorySortHandler>().replace(dropped_.unit_id, row_of_tile(target.face()));
        }
        target.set_player(dropped_);
        Stats.trigger("close");
    }

    void cancle_Playerswitch() {
        to_slot_ = 0;
        Stats.trigger("close");
    }

    Object Stats, Scroller_Sell;
    Ref<CardView> Panel_LEFT, Panel_RIGHT;

private:
    void on_long_press(const Held& card) override {
        sibling<UpgradePlayer_Handler>().f_load_upgrade_player_Details(card.face);
    }

    void on_lift(const Held& card) override {
        for (int slot = 1; slot <= TeamEdit::slot_count; ++slot) {
            team().square(slot)["Welcome"].set_active(accepts(slot, card.face));
        }
        Scroller_Sell["Welcome"].set_active(!stands_in_another_deck(card.face.unit_id));
    }

    void on_drop(const Held& card, Vec2 point) override {
        for (int slot = 1; slot <= TeamEdit::slot_count; ++slot) {
            team().square(slot)["Welcome"].hide();
            if (lies_under(team().square(slot), point) && accepts(slot, card.face)) {
                set_Player_Switch_Panel(card.face, slot);
            }
        }
        Scroller_Sell["Welcome"].hide();
        if (lies_under(Scroller_Sell, point)) {
            sibling<SellScrollerController>().f_addToSellScroller(card.face.unit_id);
        }
    }

    void set_Player_Switch_Panel(const CardFace& dropped, int slot) {
        dropped_ = dropped;
        to_slot_ = slot;
        Panel_LEFT->load_PlayerCard(compared_face(dropped));
        Panel_RIGHT->load_PlayerCard(compared_face(team().tile(slot).face()));
        Stats.show();
    }

    /// A card is welcome on a tile whose kind goes by the same short name in the player's language: the
    /// name that both show is what the player compares.
    bool accepts(int slot, const CardFace& face) const {
        const CardFace& occupant = team().tile(slot).face();
        return get_desc_short_from_xml_for_figure(occupant.kind) ==
                   get_desc_short_from_xml_for_figure(face.kind) &&
               occupant.unit_id != face.unit_id;
    }

    TeamEdit& team() const { return sibling<TeamEdit>(); }

    CardFace dropped_;
    /// 0 once the comparison has been answered, so that a second tap on the fading dialog does nothing.
    int to_slot_ = 0;
};

ENGINE_COMPONENT(TeamUIDragger, CanvasCOPY, Stats, Scroller_Sell, Panel_LEFT, Panel_RIGHT,
                 switch_Player_Details, cancle_Playerswitch);

} // namespace

} // namespace client
