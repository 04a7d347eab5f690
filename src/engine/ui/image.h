#pragma once

#include "engine/core/component.h"
#include "engine/draw/frame.h"

namespace engine {

struct Attribute;

/// Something with a colour: an image, a box or a text.
class Graphic : public Component {
public:
    Color color;
};

/// A rectangle of one colour.
class Box : public Graphic {
    void draw(Frame& frame, const Placement& placement) override;
};

/// Shows a picture in its object's rectangle, and nothing while it has none.
class Image : public Graphic {
public:
    enum class Fit { contain, cover, stretch };

    Picture picture;
    Fit fit = Fit::contain;
    /// The border of the picture, in pixels, that keeps its shape while the middle stretches.
    Vec2 slice{0};
    /// Draws that border larger or smaller.
    float slice_scale = 1;
    /// Makes it a sprite, whose size comes from its picture and not from its object.
    float pixels_per_unit = 0;
    bool flip = false;
    Blend blend = Blend::normal;

private:
    void draw(Frame& frame, const Placement& placement) override;
    void draw_sliced(Frame& frame, const Placement& placement, Vec2 size) const;
};

void read(Blend& blend, const Attribute& from);

} // namespace engine
