/*
 * Turns drags, wheel notches and momentum into one clamped offset. Each change goes through
 * move_by, which then has the subclass place its content; on_late_frame calls it even when nothing
 * moves, so that a changed size is taken up as well. ScrollView is the plain case, whose content
 * is the object's first child.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_type.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/draw/frame.h"

namespace engine {

namespace {

/// Momentum falls by the factor e this many times a second.
constexpr float friction = 5;
// Units that one notch travels in all: it adds 160 * 5 = 800 to the velocity, and momentum that
// fades at rate 5 covers about 800 / 5 = 160.
constexpr float wheel_step = 160;
constexpr float bar_thickness = 8;

} // namespace

float Scroller::max_offset() const {
    return std::max(content_length() - view_length(), 0.f);
}

void Scroller::scroll_to(float new_offset) {
    velocity_ = 0;
    move_by(new_offset - offset_);
}

void Scroller::move_by(float distance) {
    offset_ = std::clamp(offset_ + distance, 0.f, max_offset());
    place_content();
}

void Scroller::grab(Vec2 point) {
    held_ = true;
    velocity_ = 0;
    last_point_ = point;
}

void Scroller::drag(Vec2 point) {
    const float distance = along((last_point_ - point) / Vec2(object().world_scale()));
    // Kept up even while scrollable is off, so that switching it on in mid-drag causes no jump.
    last_point_ = point;
    if (scrollable) {
        velocity_ = std::lerp(velocity_, distance / std::max(world().time.delta, 0.001f), 0.6f);
        move_by(distance);
    }
}

void Scroller::turn_wheel(float notches) {
    velocity_ -= notches * wheel_step * friction;
}

Vec3 Scroller::point_at(float distance) const {
    const float from_centre = distance - view_length() / 2;
    return horizontal ? Vec3(from_centre, 0, 0) : Vec3(0, -from_centre, 0);
}

void Scroller::on_create() {
    object().set_target(true);
    object().node().mask = true;
}

void Scroller::on_late_frame() {
    const bool spent = std::abs(velocity_) < 10 || (velocity_ < 0 ? offset_ <= 0 : offset_ >= max_offset());
    if (!scrollable || (spent && !held_)) {
        velocity_ = 0;
    }
    // While held, drag does the moving; a delta of 0 leaves its velocity whole for the release.
    const float delta = held_ ? 0 : world().time.delta;
    move_by(velocity_ * delta);
    velocity_ *= std::exp(-friction * delta);
}

void Scroller::draw_above(Frame& frame, const Placement& placement) {
    // Also keeps the division by max_offset() below away from 0.
    if (!show_bar || max_offset() < 1) {
        return;
    }
    const float view = view_length();
    const Vec2 size = object().size();
    const Vec2 edge =
        horizontal ? Vec2(0, (bar_thickness - size.y) / 2) : Vec2((size.x - bar_thickness) / 2, 0);
    const auto add_bar = [&](float start, float length, float opacity) {
        const Vec2 extent = horizontal ? Vec2(length, bar_thickness) : Vec2(bar_thickness, length);
        frame.add_quad(placement, {.area = Rect::around(edge + Vec2(point_at(start + length / 2)), extent),
                                   .color = Color().with_alpha(opacity)});
    };
    // A view of 400 on content of 1600 gets a thumb of 100; at offset 600 of 1200 it starts at 300
    // / 2 = 150.
    const float thumb = std::max(view * view / content_length(), 60.f);
    add_bar(0, view, 0.08f);
    add_bar((view - thumb) * offset_ / max_offset(), thumb, 0.45f);
}

float ScrollView::content_length() const {
    const auto& children = object().node().children;
    return children.empty() ? 0 : children.front()->size[horizontal ? 0 : 1];
}

void ScrollView::place_content() {
    if (const auto& children = object().node().children; !children.empty()) {
        const int axis = horizontal ? 0 : 1;
        // In a vertical view of 400, content of 1000 at offset 0 has its centre 500 - 200 = 300
        // below the middle, so the two tops meet. The other axis is left alone.
        children.front()->position[axis] = point_at(content_length() / 2 - offset())[axis];
    }
}

ENGINE_COMPONENT(ScrollView, horizontal, scrollable, show_bar);

} // namespace engine
