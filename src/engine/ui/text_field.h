#pragma once

#include "engine/core/handler.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace engine {

/// Takes what the player types or pastes after a click on it, and shows it in `label`. The caret moves and
/// selects as on a desktop: with the pointer, with shift and the arrows, Home and End, and with Ctrl+A;
/// what is typed replaces the selection, and Ctrl+C and Ctrl+X copy and cut it.
class TextField : public Control {
public:
    /// Cuts it to `max_length`, and does not call `change`.
    void set_value(std::string_view new_value);
    void focus();

    std::string value;
    /// In UTF-16 units.
    int max_length = 100;
    /// Shows dots in place of the letters.
    bool secret = false;
    Ref<Text> label;
    /// Shown while the field is empty.
    Object placeholder;
    /// `submit` is the enter key.
    Handler change, submit;

private:
    void on_create() override;
    void on_press() override;
    void on_frame() override;
    void draw_above(Frame& frame, const Placement& placement) override;

    void on_drag(Vec2 point) override;

    void insert(std::string_view typed);
    void edit(Key key);
    void show_letters();
    /// The place between two letters nearest to the pointer.
    size_t place_at_pointer() const;
    size_t selection_start() const { return std::min(anchor_, caret_); }
    size_t selection_end() const { return std::max(anchor_, caret_); }
    /// True when there was a selection to erase.
    bool erase_selection();
    /// Where the caret stands, in the field's own space: before the placeholder while it shows.
    Vec2 caret_point() const;

    std::u32string letters_;
    /// The selection runs from the anchor to the caret; it is empty where they meet.
    size_t caret_ = 0, anchor_ = 0;
};

} // namespace engine
