#pragma once

#include "engine/core/component.h"

namespace engine {

/// Moves content through its object's rectangle by drag, momentum and the wheel, and shows a scroll bar.
class Scroller : public Component {
public:
    /// How far the content has moved from its start, which is the top or the left.
    float offset() const { return offset_; }
    float max_offset() const;
    /// Clamps, and ends any momentum.
    void scroll_to(float new_offset);

    /// The part of a canvas distance that lies along the scrolling direction.
    float along(Vec2 distance) const { return horizontal ? distance.x : -distance.y; }

    // From the pointer.
    void grab(Vec2 point);
    void drag(Vec2 point);
    void let_go() { held_ = false; }
    void turn_wheel(float notches);

    bool horizontal = false;
    /// May be switched off in mid-drag.
    bool scrollable = true;
    bool show_bar = true;

protected:
    void on_create() override;
    void on_late_frame() override;
    void draw_above(Frame& frame, const Placement& placement) override;

    virtual float content_length() const = 0;
    /// The offset or the size of the view may have changed.
    virtual void place_content() = 0;

    float view_length() const { return object().size()[horizontal ? 0 : 1]; }
    /// The local point that lies `distance` from the start of the view.
    Vec3 point_at(float distance) const;

private:
    void move_by(float distance);

    float offset_ = 0;
    float velocity_ = 0;
    Vec2 last_point_{0};
    bool held_ = false;
};

/// Scrolls its first child.
class ScrollView : public Scroller {
    float content_length() const override;
    void place_content() override;
};

} // namespace engine
