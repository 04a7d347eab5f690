#pragma once

#include "engine/core/handler.h"
#include "engine/draw/picture.h"
#include "engine/ui/controls.h"

namespace engine {

/// Sinks in while it is held and calls its handler when the pointer lets go on it.
class Button : public Control {
public:
    /// A disabled button is dimmed and does nothing, but still covers what lies below.
    void set_enabled(bool now_enabled);

    Handler press;
    /// Called after `press`, for buttons that code wires up.
    std::function<void()> on_click;
    /// Stands in for the picture of the object's image while it is held.
    Picture pressed_picture;

protected:
    void on_create() override;
    void on_press() override;
    void on_release(bool clicked) override;

private:
    Picture resting_picture_;
};

/// A check box: each click turns it on or off, and `mark` shows while it is on.
class Toggle : public Control {
public:
    /// Does not call `change`.
    void set_on(bool now_on);

    bool on = false;
    Object mark;
    Handler change;

private:
    void on_create() override;
    void on_release(bool clicked) override;
};

/// A value from 0 to `max`, shown by the width of `fill`. With a `knob` the player can set it.
class Slider : public Control {
public:
    /// Both clamp the value, and neither calls `change`.
    void set_value(float new_value);
    void set_max(float new_max);

    float value = 0;
    float max = 1;
    /// The value is then the whole number at or below where the knob stands.
    bool whole_numbers = false;
    Object fill, knob;
    Handler change;

private:
    void on_create() override;
    void on_drag(Vec2 point) override;
    bool yields_to_scrolling() const override { return !knob; }
};

} // namespace engine
