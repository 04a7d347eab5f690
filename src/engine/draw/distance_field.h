#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/typeface.h"

namespace engine {

/// For each texel round a glyph, how far it is from the glyph's edge. One such field draws the glyph
/// sharply at every size, and its outline too.
struct DistanceField {
    static constexpr float texels_per_em = 60;
    /// A value of 0 is this many texels outside the glyph, which bounds the width of outlines.
    static constexpr float outside = 14;
    /// A value of 255 is this many texels inside.
    static constexpr float inside = 5;

    /// The bottom left corner, in texels from the pen.
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    /// Bottom row first.
    std::vector<std::uint8_t> values;
};

DistanceField make_distance_field(std::vector<Typeface::Edge> outline);

} // namespace engine
