/*
 * Follows one card at a time from press to release. Each frame feeds the pointer through press,
 * hold and release in that order; a hold may become a long press or lift a copy of the tile, and
 * the release reports the drop and undoes what the gesture changed. The held card, its copy and
 * the list it came from are shared by these steps, and derived screens join in through the on_
 * callbacks.
 */
#include "client/widgets/card_gestures.h"

namespace client {

namespace {

constexpr float long_press_tolerance = 50;
constexpr float lift_height = 100;

} // namespace

void CardGestures::on_frame() {
    const Pointer& pointer = world().pointer();
    if (pointer.pressed) {
        // A gesture left open is finished before the new press replaces its card and list. A press
        // and release within the same frame still passes through all three steps.
        release(pointer.position);
        press(pointer.position);
    }
    if (held_) {
        hold(pointer.position);
    }
    if (!pointer.held) {
        release(pointer.position);
    }
}

void CardGestures::press(Vec2 point) {
    const Object target = top_target();
    const Ref<CardTile> tile = target ? target.find_component<CardTile>() : Ref<CardTile>();
    if (!tile) {
        return;
    }
    list_ = find_upwards<Scroller>(target);
    // The face is copied at the press, since the list may give the tile to another card during the
    // gesture.
    const Held card{target, tile->face(), bool(list_)};
    if (on_pick(card)) {
        held_ = card;
        press_point_ = point;
        still_since_ = world().time.steady;
    }
}

void CardGestures::hold(Vec2 point) {
    const Vec2 way = point - press_point_;
    // Each axis is measured by itself: (40, 40) still counts as resting, while (50, 0) ends the
    // chance of a long press for this gesture.
    if (std::max(std::abs(way.x), std::abs(way.y)) >= long_press_tolerance) {
        still_since_.reset();
    }
    if (still_since_ && hold_seconds > 0 && world().time.steady - *still_since_ >= hold_seconds) {
        // Copied because the release empties held_. Releasing at the press point reports any drop
        // where the card was taken, before the long press is handled.
        const Held card = *held_;
        world().controls().cancel_press();
        release(press_point_);
        if (!long_press_sound.empty()) {
            play_sound(long_press_sound);
        }
        on_long_press(card);
        return;
    }
    if (pull_holds_the_list && held_->from_list && list_ && !copy_ && way.y > std::abs(way.x)) {
        list_->scrollable = false;
    }
    const bool above_the_list = way.y > lift_height;
    // A card from a list must rise more than 100 above the press point, so sideways moves remain
    // scrolling; any other needs only the distance, in whatever direction.
    const bool pulled = held_->from_list ? above_the_list : glm::length(way) > drag_distance;
    if (pulled && !copy_ && CanvasCOPY && held_->tile) {
        lift();
        if (held_->from_list && waits_by_the_list) {
            // It is lifted where it lay, and follows from the next frame on.
            return;
        }
    }
    if (copy_ && (above_the_list || !held_->from_list || !waits_by_the_list)) {
        copy_.move_to(point);
    }
}

void CardGestures::lift() {
    const Object tile = held_->tile;
    world().controls().cancel_press();
    copy_ = tile.copy(CanvasCOPY);
    copy_.set_name("Carried");
    // The copy takes the face of the press, as the tile may show another card by now. For the same
    // reason the tile is dimmed only if it still shows that unit.
    copy_.get<CardTile>().set_player(held_->face);
    copy_.set_scale(tile.world_scale() * 1.08f);
    copy_.set_target(false);
    copy_.show();
    if (tile.get<CardTile>().face().unit_id == held_->face.unit_id) {
        tile.set_alpha(0.35f);
    }
    if (list_) {
        list_->scrollable = false;
    }
    on_lift(*held_);
}

void CardGestures::release(Vec2 point) {
    // Emptying the state before on_drop() runs makes a second release do nothing, such as the one
    // that follows a long press in the same frame.
    const std::optional<Held> card = std::exchange(held_, {});
    if (card && list_) {
        list_->scrollable = true;
    }
    if (card && !copy_ && drops_unlifted) {
        on_drop(*card, point);
    }
    if (!card || !copy_) {
        return;
    }
    std::exchange(copy_, {}).destroy();
    if (card->tile) {
        card->tile.set_alpha(1);
    }
    on_drop(*card, point);
}

void CardGestures::on_long_press(const Held& card) {
    open_card_details(card.face);
}

void open_card_details(const CardFace& face) {
    // A unit id of 0 marks a card of the catalogue, which is then identified by its card id alone.
    cards().Show = face.unit_id == 0;
    cards().Player_show_key = face.card_id;
    cards().Player_edit_key = face.unit_id;
    scenes().Jump_To_Player_Editor_Scene();
}

ENGINE_COMPONENT(CardGestures, hold_seconds);

} // namespace client
