/*
 * Draws boxes and pictures as quads centred on their object. A picture is either fitted whole into
 * its rectangle or, when it has a `slice`, cut into nine cells that always fill the rectangle,
 * whatever `fit` and `flip` say.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/component_type.h"

namespace engine {

void read(Blend& blend, const Attribute& from) {
    blend = Blend(read_choice(from, {"normal", "add"}));
}

void read(Image::Fit& fit, const Attribute& from) {
    // The choice is cast to the enum, so the words must keep the order of its values.
    fit = Image::Fit(read_choice(from, {"contain", "cover", "stretch"}));
}

void Box::draw(Frame& frame, const Placement& placement) {
    frame.add_quad(placement, {.area = Rect::around({0, 0}, object().size()), .color = color});
}

void Image::draw(Frame& frame, const Placement& placement) {
    Vec2 size = pixels_per_unit > 0 ? picture.size() / pixels_per_unit : object().size();
    if (!picture || size.x <= 0 || size.y <= 0) {
        return;
    }
    if (slice != Vec2(0)) {
        draw_sliced(frame, placement, size);
        return;
    }
    const Vec2 zoom = size / picture.size();
    Vec2 shown(1);
    if (fit == Fit::contain) {
        // A picture of 200 by 100 in a square of 100 has the zoom (0.5, 1) and is drawn at 100 by
        // 50. To cover the square it shows the middle half of its width instead.
        size = picture.size() * std::min(zoom.x, zoom.y);
    } else if (fit == Fit::cover) {
        shown = zoom / std::max(zoom.x, zoom.y);
    }
    shown.x *= flip ? -1 : 1;
    frame.add_quad(placement,
                   {Rect::around({0, 0}, size), picture, Rect::around(Vec2(0.5f), shown), color, blend});
}

void Image::draw_sliced(Frame& frame, const Placement& placement, Vec2 size) const {
    // A rectangle too small for the border shrinks all of it alike, so that round corners stay round.
    const Vec2 room = size / glm::max(2.f * slice, Vec2(1));
    const Vec2 border = slice * std::min({slice_scale, room.x, room.y});
    const Vec2 half = size / 2.f;
    // Lines of the same index belong together: `edges` on the screen, `cuts` in the picture. Only
    // the edges follow the scale of the border.
    const Vec2 edges[] = {-half, border - half, half - border, half};
    const Vec2 cuts[] = {Vec2(0), slice / picture.size(), 1.f - slice / picture.size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(edges).empty()) {
                frame.add_quad(placement, {cell(edges), picture, cell(cuts), color, blend});
            }
        }
    }
}

ENGINE_COMPONENT(Box, color);
ENGINE_COMPONENT(Image, picture, color, fit, slice, slice_scale, pixels_per_unit, flip, blend);

} // namespace engine
