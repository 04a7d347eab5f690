/*
 * Turns presses into looks, values and handler calls for a button, a check box and a slider. Each
 * keeps its state in plain fields and shows it through a setter, which `on_create` runs once so
 * that looks and state agree from the start; writing a field directly leaves the looks as they
 * were. Handlers run after the new state has been stored and shown.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_type.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

constexpr Color disabled_tint = Color::rgb(0x8088A0, 0.85f);
/// How far a held button shrinks along its longer side. One that fills the screen hardly moves.
constexpr float sinking = 10;

} // namespace

void Button::set_enabled(bool now_enabled) {
    enabled = now_enabled;
    object().node().look.tint = enabled ? Color() : disabled_tint;
}

void Button::on_create() {
    Control::on_create();
    set_enabled(enabled);
}

void Button::on_press() {
    const Vec2 size = object().size();
    if (size.y < 1000) {
        // A button 200 wide shrinks to 0.95. Counting small ones as 100 keeps the scale from
        // falling below 0.9.
        object().node().look.scale = 1 - sinking / std::max({size.x, size.y, 100.f});
    }
    if (pressed_picture) {
        resting_picture_ = std::exchange(sibling<Image>().picture, pressed_picture);
    }
}

void Button::on_release(bool clicked) {
    object().node().look.scale = 1;
    // A picture that was changed during the hold is no longer the pressed one, and it stays.
    if (pressed_picture && sibling<Image>().picture == pressed_picture) {
        sibling<Image>().picture = resting_picture_;
    }
    if (!clicked) {
        return;
    }
    press.call(object());
    // The call goes to a copy, so a callback may replace `on_click` without destroying itself
    // while it runs.
    if (const auto callback = on_click) {
        callback();
    }
}

void Toggle::set_on(bool now_on) {
    on = now_on;
    if (mark) {
        mark.set_active(on);
    }
}

void Toggle::on_create() {
    Control::on_create();
    set_on(on);
}

void Toggle::on_release(bool clicked) {
    if (clicked) {
        set_on(!on);
        change.call(object(), on ? "true" : "false");
    }
}

void Slider::set_value(float new_value) {
    // A negative `max` counts as 0 here, because the upper bound of a clamp must not lie below the
    // lower one.
    value = std::clamp(new_value, 0.f, std::max(max, 0.f));
    if (whole_numbers) {
        // The whole part of where it stands, as it is stored: 7.6 is 7. A point on a mark is that mark,
        // though a pointer's position reaches it only to within a rounding error.
        value = std::floor(value + 1e-3f);
    }
    const float width = object().size().x;
    // At width 200, a value of 3 out of 4 fills 150. The fill is centred at -25, so its left edge
    // stays at -100, and the knob stands at 50.
    const float filled = max > 0 ? width * value / max : 0;
    if (fill) {
        fill.set_size({filled, fill.size().y});
        fill.set_local_position({(filled - width) / 2, fill.local_position().y, 0});
    }
    if (knob) {
        knob.set_local_position({filled - width / 2, knob.local_position().y, 0});
    }
}

void Slider::set_max(float new_max) {
    max = new_max;
    set_value(value);
}

void Slider::on_create() {
    // The base version would make it a target in any case; without a knob the slider only
    // displays.
    object().set_target(bool(knob));
    set_value(value);
}

void Slider::on_drag(Vec2 point) {
    const float before = value;
    if (knob) {
        // The point is measured from the centre: 50 on a width of 200 is 0.75 of `max`. Points
        // past the ends are clamped.
        set_value((point.x / object().size().x + 0.5f) * max);
    }
    if (value != before) {
        change.call(object(), fmt::format("{}", value));
    }
}

ENGINE_COMPONENT(Button, press, pressed_picture, enabled, silent);
ENGINE_COMPONENT(Toggle, on, mark, change, enabled, silent);
ENGINE_COMPONENT(Slider, value, max, whole_numbers, fill, knob, change, enabled, silent);

} // namespace engine
