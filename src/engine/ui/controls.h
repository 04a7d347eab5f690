#pragma once

#include "engine/core/component.h"
#include "engine/core/input.h"

namespace engine {

class Scroller;

/// Something that the pointer operates. It hears of presses on its object and on the targets below it.
class Control : public Component {
public:
    bool enabled = true;
    /// Makes no click when pressed, enabled or not.
    bool silent = false;

protected:
    void on_create() override { object().set_target(true); }

    virtual void on_press() {}
    /// Every frame from the press to the release, with the pointer in the object's own space.
    virtual void on_drag(Vec2 /*point*/) {}
    /// Not `clicked` when the pointer has left the object or a list has begun to scroll.
    virtual void on_release(bool /*clicked*/) {}
    /// False for a control that needs the drag itself, also inside a list.
    virtual bool yields_to_scrolling() const { return true; }

private:
    friend class Controls;
};

/// Gives each press to the control, and to the scrolling view, of the topmost target under the pointer.
class Controls {
public:
    void dispatch(const Input& input);

    /// The control that was pressed last; it gets what is typed.
    bool has_focus(const Control& control) const { return focused_.get() == &control; }
    Ref<Control> focused() const { return focused_; }
    void set_focus(Ref<Control> control) { focused_ = std::move(control); }

    /// Ends the press that is under way without a click, as after a long press.
    void cancel_press() { release(false); }

    /// What the press of this frame landed on, seen before any control heard of it and perhaps hid itself:
    /// a control, enabled or not (`control_of`), and whether that control is silent.
    struct Landing {
        bool on_control = false;
        bool silent = false;
    };
    Landing press_landing() const { return landing_; }

private:
    void press(const Object& target, Vec2 point);
    void drag(Vec2 point);
    void release(bool clicked);

    Ref<Control> pressed_, focused_;
    Ref<Scroller> scroller_;
    Vec2 press_point_{0};
    bool scrolling_ = false;
    Landing landing_;
};

/// The first component of that type on the object or an ancestor.
template <class T>
Ref<T> find_upwards(Object object) {
    for (; object; object = object.parent()) {
        if (Ref<T> found = object.find_component<T>()) {
            return found;
        }
    }
    return {};
}

/// The target that a press at the pointer would land on, or none.
Object top_target();

/// The control on the target itself or on its parent, enabled or not: what a press on it sounds like it
/// presses. A label on a button is the button; an image further down a panel is nothing.
Ref<Control> control_of(const Object& target);

} // namespace engine
