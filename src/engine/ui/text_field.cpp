#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "support/text.h"

namespace engine {

void TextField::set_value(std::string_view new_value) {
    letters_.clear();
    caret_ = 0;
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

void TextField::on_press() {
    const Vec2 point = label->object().to_local(Vec3(world().pointer().position, 0));
    const auto distance = [&](size_t place) {
        return glm::distance(label->layout().caret_position(place), point);
    };
    for (size_t place = 0; place <= letters_.size(); ++place) {
        caret_ = distance(place) < distance(caret_) ? place : caret_;
    }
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
    if (value != before) {
        change.call(object(), value);
    }
    if (world().key_pressed(Key::enter)) {
        submit.call(object(), value);
    }
}

void TextField::insert(std::string_view typed) {
    for (const char32_t letter : support::decode_utf8(typed)) {
        const bool printable = letter >= 0x20 && letter != 0x7F;
        if (printable && support::utf16_length(support::encode_utf8(letters_ + letter)) <= max_length) {
            letters_.insert(caret_++, 1, letter);
        }
    }
}

void TextField::edit(Key key) {
    if (key == Key::backspace && caret_ > 0) {
        letters_.erase(--caret_, 1);
    } else if (key == Key::erase) {
        letters_.erase(caret_, 1);
    } else if (key == Key::left && caret_ > 0) {
        --caret_;
    } else if (key == Key::right && caret_ < letters_.size()) {
        ++caret_;
    } else if (key == Key::home || key == Key::end) {
        caret_ = key == Key::home ? 0 : letters_.size();
    }
}

void TextField::show_letters() {
    value = support::encode_utf8(letters_);
    label->text = secret ? support::encode_utf8(std::u32string(letters_.size(), U'•')) : value;
    if (placeholder) {
        placeholder.set_active(value.empty());
    }
}

void TextField::draw_above(Frame& frame, const Placement& placement) {
    if (world().controls().has_focus(*this) && std::fmod(world().time.steady, 1.0) < 0.6) {
        const Vec3 in_world = label->object().to_world(Vec3(label->layout().caret_position(caret_), 0));
        frame.add_quad(placement,
                       {.area = Rect::around(object().to_local(in_world), {3, label->font_size * 1.1f}),
                        .color = label->color});
    }
}

ENGINE_COMPONENT(TextField, value, max_length, secret, label, placeholder, change, submit, enabled, silent);

} // namespace engine
