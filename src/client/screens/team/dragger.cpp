#include "client/screens/team/inventory.h"
#include "client/screens/team/player_info.h"
#include "client/screens/team/player_switch.h"
#include "client/screens/team/team_editor.h"
#include "client/widgets/card_gestures.h"

namespace client {

namespace {

/// The editor's gestures: a tap shows a card's skills, and a drag takes it to a slot of its kind.
class TeamEditor_UIDragger : public CardGestures {
public:
    TeamEditor_UIDragger() { pull_holds_the_list = true; }

    /// Over a card of the list while it is held and not yet lifted: the way up, out of the list and onto the
    /// board behind it.
    Object LiftGuide;

private:
    void on_frame() override {
        CardGestures::on_frame();
        const bool guiding = held() && held()->from_list && held()->tile && !carried();
        if (guiding) {
            const engine::Rect tile = held()->tile.bounds();
            LiftGuide.move_to({tile.centre().x, tile.centre().y + tile.size().y / 2});
        }
        LiftGuide.set_active(guiding);
    }

    bool on_pick(const Held& card) override {
        if (focused_) {
            focused_->set_focused(false);
        }
        focused_ = card.tile.get<CardTile>();
        focused_->set_focused(true);
        sibling<TeamEditor_PlayerInfo>().set_Infobox(card.face);
        return true;
    }

    void on_lift(const Held& card) override {
        sibling<TeamEditor_Inventory>().close_inventory();
        for (int slot = 1; slot <= TeamEditor::slot_count; ++slot) {
            editor().anchor(slot)["Welcome"].set_active(accepts(slot, card.face));
        }
    }

    void on_drop(const Held& card, Vec2 point) override {
        for (int slot = 1; slot <= TeamEditor::slot_count; ++slot) {
            const Object anchor = editor().anchor(slot);
            anchor["Welcome"].hide();
            if (anchor.bounds().contains(point) && accepts(slot, card.face)) {
                sibling<TeamEditor_PlayerSwitch>().setup_SwitchPanel(card.face, slot);
            }
        }
    }

    /// A filled slot takes a card of its card's kind, whatever kind the slot stands for; an empty one a card of
    /// the slot's kind.
    bool accepts(int slot, const CardFace& face) const {
        const Object occupant = editor().panel(slot);
        const std::string kind =
            occupant ? occupant.get<CardTile>().face().kind : std::string(tables::slot_kinds[slot - 1]);
        return kind == face.kind && editor().slot_of(face.unit_id) != slot;
    }

    TeamEditor& editor() const { return sibling<TeamEditor>(); }

    Ref<CardTile> focused_;
};

ENGINE_COMPONENT(TeamEditor_UIDragger, CanvasCOPY, LiftGuide);

} // namespace

} // namespace client
