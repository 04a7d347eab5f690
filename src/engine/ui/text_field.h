#pragma once

#include "engine/core/handler.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace engine {

/// Takes what the player types or pastes after a click on it, and shows it in `label`.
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

    void insert(std::string_view typed);
    void edit(Key key);
    void show_letters();

    std::u32string letters_;
    size_t caret_ = 0;
};

} // namespace engine
