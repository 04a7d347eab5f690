/*
 * Edits a text held as code points in letters_, with a caret and an anchor as indices into it.
 * Each frame with focus applies the keys, then the typed text, then show_letters, which derives
 * value, the label and the placeholder from the letters. After creation, a value set directly is
 * thus overwritten, and set_value is the way in. Pointer and drawing go by the caret places of the
 * label's layout, which matches because a secret shows one dot per letter.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "support/text.h"

namespace engine {

void TextField::set_value(std::string_view new_value) {
    letters_.clear();
    // Must come before insert, which erases the selection and would otherwise use places in the
    // old letters.
    caret_ = anchor_ = 0;
    insert(new_value);
    show_letters();
}

void TextField::focus() {
    world().controls().set_focus(*this);
}

void TextField::on_create() {
    Control::on_create();
    set_value(std::string(value));
}

size_t TextField::place_at_pointer() const {
    const Vec2 point = label->object().to_local(Vec3(world().pointer().position, 0));
    const auto distance = [&](size_t place) {
        return glm::distance(label->layout().caret_position(place), point);
    };
    size_t nearest = 0;
    // There is one more place than there are letters; on a tie the earlier one stays.
    for (size_t place = 0; place <= letters_.size(); ++place) {
        nearest = distance(place) < distance(nearest) ? place : nearest;
    }
    return nearest;
}

void TextField::on_press() {
    caret_ = anchor_ = place_at_pointer();
}

void TextField::on_drag(Vec2 /*point*/) {
    // The anchor stays where the press put it, so the stretch between them is selected.
    caret_ = place_at_pointer();
}

void TextField::on_frame() {
    if (!enabled || !world().controls().has_focus(*this)) {
        return;
    }
    const std::string before = value;
    for (const Key key : world().input().keys) {
        edit(key);
    }
    insert(world().input().text);
    show_letters();
    // Called at most once a frame, however many keys came in, and not at all if they cancel out.
    if (value != before) {
        change.call(object(), value);
    }
    // Follows change, so that the last letters have been reported before the submit.
    if (world().key_pressed(Key::enter)) {
        submit.call(object(), value);
    }
}

bool TextField::erase_selection() {
    if (caret_ == anchor_) {
        return false;
    }
    letters_.erase(selection_start(), selection_end() - selection_start());
    caret_ = anchor_ = selection_start();
    return true;
}

void TextField::insert(std::string_view typed) {
    const std::u32string letters = support::decode_utf8(typed);
    const auto printable = [](char32_t letter) { return letter >= 0x20 && letter != 0x7F; };
    // A frame with nothing typed keeps the selection, which the keys or the pointer of an earlier frame made.
    if (!std::ranges::any_of(letters, printable)) {
        return;
    }
    // Done before any length is measured, so that a replacement can use the room of what it
    // replaces.
    erase_selection();
    for (const char32_t letter : letters) {
        // Each letter is tried by itself: with room for one unit, an emoji of two is left out and
        // a plain letter after it still goes in. Trying it at the end gives the same length as at
        // the caret.
        if (printable(letter) &&
            support::utf16_length(support::encode_utf8(letters_ + letter)) <= max_length) {
            letters_.insert(caret_++, 1, letter);
        }
    }
    anchor_ = caret_;
}

void TextField::edit(Key key) {
    const size_t start = selection_start(), end = selection_end();
    switch (key) {
        case Key::backspace:
            if (!erase_selection() && caret_ > 0) {
                letters_.erase(--caret_, 1);
            }
            break;
        case Key::erase:
            if (!erase_selection() && caret_ < letters_.size()) {
                letters_.erase(caret_, 1);
            }
            break;
        case Key::left:
            // With abcde selected from 1 to 4, left goes to 1 and right to 4. Without a selection
            // the comparison subtracts 1 or 0, so that the unsigned caret does not wrap at the
            // start.
            caret_ = start != end ? start : caret_ - (caret_ > 0);
            break;
        case Key::right:
            caret_ = start != end ? end : caret_ + (caret_ < letters_.size());
            break;
        case Key::home:
        case Key::select_home:
            caret_ = 0;
            break;
        case Key::end:
        case Key::select_end:
            caret_ = letters_.size();
            break;
        case Key::select_left:
            caret_ -= caret_ > 0;
            break;
        case Key::select_right:
            caret_ += caret_ < letters_.size();
            break;
        case Key::select_all:
            anchor_ = 0;
            caret_ = letters_.size();
            break;
        case Key::copy:
        case Key::cut:
            // A secret stays in the field.
            if (!secret && start != end) {
                put_on_clipboard(support::encode_utf8(letters_.substr(start, end - start)));
                if (key == Key::cut) {
                    erase_selection();
                }
            }
            break;
        default:
            break;
    }
    // For these the anchor stays as the switch left it, so the stretch up to the caret remains
    // selected.
    const bool selects = key == Key::select_left || key == Key::select_right || key == Key::select_home ||
                         key == Key::select_end || key == Key::select_all;
    if (!selects) {
        anchor_ = caret_;
    }
}

void TextField::show_letters() {
    value = support::encode_utf8(letters_);
    label->text = secret ? support::encode_utf8(std::u32string(letters_.size(), U'•')) : value;
    if (placeholder) {
        placeholder.set_active(value.empty());
    }
}

namespace {

/// The first text on the object or below it.
Ref<Text> text_within(const Object& object) {
    // The object itself comes first, then each child with all that is below it before the next
    // child.
    if (Ref<Text> own = object.find_component<Text>()) {
        return own;
    }
    for (const Object& child : object.children()) {
        if (Ref<Text> found = text_within(child)) {
            return found;
        }
    }
    return {};
}

} // namespace

Vec2 TextField::caret_point() const {
    // A placeholder without any text leaves this empty, and the label serves instead.
    const Ref<Text> hint = placeholder && placeholder.active() ? text_within(placeholder) : Ref<Text>();
    const Ref<Text>& text = hint ? hint : label;
    const Vec3 in_world = text->object().to_world(Vec3(text->layout().caret_position(0), 0));
    return hint ? Vec2(object().to_local(in_world))
                : Vec2(object().to_local(
                      label->object().to_world(Vec3(label->layout().caret_position(caret_), 0))));
}

void TextField::draw_above(Frame& frame, const Placement& placement) {
    if (!world().controls().has_focus(*this)) {
        return;
    }
    const float height = label->font_size * 1.1f;
    const TextLayout& layout = label->layout();
    for (size_t place = selection_start(); place < selection_end(); ++place) {
        const Vec2 from = layout.caret_position(place), to = layout.caret_position(place + 1);
        // Where a letter's two places lie on different lines, no single bar can join them, so it
        // gets none.
        if (from.y == to.y) {
            const Vec2 left = object().to_local(label->object().to_world(Vec3(from, 0)));
            const Vec2 right = object().to_local(label->object().to_world(Vec3(to, 0)));
            frame.add_quad(placement, {.area = Rect::around((left + right) / 2.f, {right.x - left.x, height}),
                                       .color = label->color.with_alpha(0.3f)});
        }
    }
    // Blinks: the caret shows for the first 0.6 of every second.
    if (std::fmod(world().time.steady, 1.0) < 0.6) {
        frame.add_quad(placement, {.area = Rect::around(caret_point(), {3, height}), .color = label->color});
    }
}

ENGINE_COMPONENT(TextField, value, max_length, secret, label, placeholder, change, submit, enabled, silent);

} // namespace engine
