/*
 * Follows one press of the pointer from landing to release and shares it between a control and the
 * scroller around it. Each `dispatch` handles the wheel, then press, drag and release in that
 * order, so a press and release within one frame still make a click. The control holds the press
 * until the pointer has moved far enough to scroll, and then loses it without a click.
 */
#include "engine/ui/controls.h"

#include "engine/core/world.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {

/// How far the pointer moves before a press turns into scrolling.
constexpr float drag_threshold = 14;

} // namespace

Object top_target() {
    const std::vector<Object> targets = world().hit_test(world().pointer().position);
    return targets.empty() ? Object() : targets.front();
}

Ref<Control> control_of(const Object& target) {
    if (!target) {
        return {};
    }
    const Ref<Control> own = target.find_component<Control>();
    return own || !target.parent() ? own : target.parent().find_component<Control>();
}

void Controls::dispatch(const Input& input) {
    const Pointer& pointer = input.pointer;
    if (pointer.wheel != 0) {
        if (const auto scroller = find_upwards<Scroller>(top_target())) {
            scroller->turn_wheel(pointer.wheel);
        }
    }
    // Cleared each time, so a landing is reported only for the frame of its press.
    landing_ = {};
    if (pointer.pressed) {
        const Object target = top_target();
        if (const Ref<Control> control = control_of(target)) {
            landing_ = {.on_control = true, .silent = control->silent};
        }
        press(target, pointer.position);
    }
    if (pointer.held || pointer.released) {
        drag(pointer.position);
    }
    if (!pointer.held) {
        // Without a pressed control this is no click, even when there is none under the pointer
        // either, which would compare as equal.
        release(pressed_ && find_upwards<Control>(top_target()).get() == pressed_.get());
        if (const auto scroller = std::exchange(scroller_, {})) {
            scroller->let_go();
        }
    }
}

void Controls::press(const Object& target, Vec2 point) {
    // Ends an earlier press that is still under way, so that its control is not left held.
    release(false);
    press_point_ = point;
    scrolling_ = false;
    focused_ = find_upwards<Control>(target);
    scroller_ = find_upwards<Scroller>(target);
    if (focused_ && !focused_->yields_to_scrolling()) {
        scroller_ = {};
    }
    if (scroller_) {
        scroller_->grab(point);
    }
    // A disabled control takes the focus but never becomes the pressed one, so it hears of neither
    // drag nor release.
    if (focused_ && focused_->enabled) {
        pressed_ = focused_;
        pressed_->guarded([&] { pressed_->on_press(); });
    }
}

void Controls::drag(Vec2 point) {
    if (scroller_ && !scrolling_ && scroller_->scrollable &&
        std::abs(scroller_->along(point - press_point_)) > drag_threshold) {
        scrolling_ = true;
        release(false);
    }
    if (scroller_ && scrolling_) {
        scroller_->drag(point);
    }
    if (pressed_) {
        pressed_->guarded([&] { pressed_->on_drag(pressed_->object().to_local(Vec3(point, 0))); });
    }
}

void Controls::release(bool clicked) {
    // `pressed_` is emptied first, so a handler that cancels the press finds nothing to release
    // again. A control disabled during the hold is still released, but not clicked.
    if (const auto control = std::exchange(pressed_, {})) {
        control->guarded([&] { control->on_release(clicked && control->enabled); });
    }
}

} // namespace engine
