#pragma once

#include "client/widgets/card_tile.h"

namespace client {

/// Turns the pointer into picks, long presses and drags of the card tiles that are targets. A screen derives
/// from it. A tile in a list is carried once it is pulled upwards, any other as soon as the pointer moves.
class CardGestures : public Component {
public:
    /// The card under the finger. A list may have given `tile` to another card since the press.
    struct Held {
        Object tile;
        CardFace face;
        bool from_list = false;
    };

    /// 0 for no long press.
    float hold_seconds = 1;
    /// How far a tile that is not in a list moves before it is carried; 0 carries it with the first move.
    float drag_distance = 16;
    /// Whether a card carried out of a list waits while the pointer is back down by the list, instead of
    /// following it.
    bool waits_by_the_list = false;
    /// Whether a card that was pressed but never lifted is still dropped where the pointer lets it go.
    bool drops_unlifted = false;
    /// Whether a pull that goes more up than sideways holds the list still, so that the card comes out where
    /// it lay instead of the list running off under the finger.
    bool pull_holds_the_list = false;
    /// Played when a long press takes; empty for none.
    std::string long_press_sound = "runtime_assets/clicksound";
    /// The parent of the carried copy, on `layer_drag`. Without one nothing is carried.
    Object CanvasCOPY;

protected:
    /// A press on a tile; false leaves it alone.
    virtual bool on_pick(const Held& /*card*/) { return true; }
    /// Ends the gesture. Opens the card's own scene unless it is overridden.
    virtual void on_long_press(const Held& card);
    virtual void on_lift(const Held& /*card*/) {}
    /// After every lift, wherever the card is let go (with `drops_unlifted` after every press); a long press
    /// puts it back where it was taken.
    virtual void on_drop(const Held& /*card*/, Vec2 /*point*/) {}

    void on_frame() override;

    /// The card under the finger, from the press to the release or the long press.
    const std::optional<Held>& held() const { return held_; }
    /// Whether the held card has been lifted and follows the finger.
    bool carried() const { return bool(copy_); }

private:
    void press(Vec2 point);
    void hold(Vec2 point);
    void lift();
    void release(Vec2 point);

    std::optional<Held> held_;
    Vec2 press_point_{0};
    /// Empty once the pointer has strayed.
    std::optional<double> still_since_;
    Object copy_;
    Ref<Scroller> list_;
};

/// Opens the scene "PlayerEditor" on an owned card, or on a card of the catalogue.
void open_card_details(const CardFace& face);

} // namespace client
