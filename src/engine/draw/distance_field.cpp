/*
 * Turns a glyph's outline into a grid of bytes that tell how far each texel's centre lies from the
 * edge, and on which side. The outline is first cleared of tiny edges and moved into texel units,
 * on which the later steps rely. Distances then come from the edges nearby, and the sign from a
 * winding count along each row.
 */
#include "engine/draw/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Edge = Typeface::Edge;

/// Where an edge passes a horizontal line, and whether upwards (1) or downwards (-1).
struct Crossing {
    float x;
    int direction;
};

std::vector<Crossing> crossings_at(const std::vector<Edge>& edges, float y) {
    std::vector<Crossing> crossings;
    for (const auto& [from, to] : edges) {
        // Counting one end as included and the other not makes a corner that lies right on the
        // line count once where the contour passes through it. It also leaves out level edges,
        // which would divide by zero below.
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(
                {glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1});
        }
    }
    return crossings;
}

bool is_inside(const std::vector<Crossing>& crossings, float x) {
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        // Sums the crossings to the left. Two overlapping contours of the same direction give 2,
        // still inside, while a hole that runs the other way gives 1 - 1 = 0.
        winding += crossing.x < x ? crossing.direction : 0;
    }
    return winding != 0;
}

/// Where contours overlap, as a cedilla does its letter, the hidden edges must not show as seams.
bool is_hidden(const Edge& edge, const std::vector<Edge>& edges) {
    // Needs an edge of some length, which the removal of tiny edges at the start of
    // `make_distance_field` ensures.
    const Vec2 along = glm::normalize(edge.to - edge.from);
    const Vec2 aside = Vec2(-along.y, along.x) * 0.05f;
    const auto covered = [&](Vec2 point) { return is_inside(crossings_at(edges, point.y), point.x); };
    // An edge counts as hidden when there is glyph on both of its sides, probed a twentieth of a
    // texel away near each end.
    return std::ranges::all_of(std::initializer_list<float>{0.1f, 0.9f}, [&](float t) {
        const Vec2 point = glm::mix(edge.from, edge.to, t);
        return covered(point + aside) && covered(point - aside);
    });
}

std::vector<float> squared_distances(const std::vector<Edge>& edges, glm::ivec2 size) {
    // Texels that no edge reaches keep this distance, which ends up as 0 outside the glyph and 255
    // inside.
    constexpr float reach = DistanceField::outside;
    std::vector<float> distances(size.x * size.y, reach * reach);
    for (const Edge& edge : edges) {
        if (is_hidden(edge, edges)) {
            continue;
        }
        const Vec2 along = edge.to - edge.from;
        // Divided by the squared length, so that the dot product with an offset gives the position
        // along the edge, 0 at its start and 1 at its end. Clamping that below measures to the
        // nearer end when a texel lies beyond the edge.
        const Vec2 projection = along / glm::dot(along, along);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach) + 1, size);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - edge.from;
                const Vec2 gap = offset - along * std::clamp(glm::dot(offset, projection), 0.f, 1.f);
                float& nearest = distances[y * size.x + x];
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
        }
    }
    return distances;
}

} // namespace

DistanceField make_distance_field(std::vector<Edge> outline) {
    std::erase_if(outline, [](const Edge& edge) { return glm::distance(edge.from, edge.to) < 1e-5f; });
    if (outline.empty()) {
        return {};
    }
    constexpr float scale = DistanceField::texels_per_em;
    Rect bounds{outline[0].from, outline[0].from};
    for (const Edge& edge : outline) {
        bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    }
    DistanceField field;
    // Rounded outwards to whole texels, with a margin wide enough for the distance to fall to 0
    // around the glyph.
    field.origin = glm::floor(bounds.min * scale - DistanceField::outside);
    field.size = glm::ivec2(glm::ceil(bounds.max * scale + DistanceField::outside)) - field.origin;
    for (Edge& edge : outline) {
        edge = {edge.from * scale - Vec2(field.origin), edge.to * scale - Vec2(field.origin)};
    }

    const std::vector<float> distances = squared_distances(outline, field.size);
    field.values.reserve(distances.size());
    for (int y = 0; y < field.size.y; ++y) {
        const std::vector<Crossing> crossings = crossings_at(outline, y + 0.5f);
        for (int x = 0; x < field.size.x; ++x) {
            const float depth =
                std::sqrt(distances[y * field.size.x + x]) * (is_inside(crossings, x + 0.5f) ? 1 : -1);
            // A texel right on the edge has depth 0 and stores 14 / 19 of 255, which rounds to
            // 188; anything deeper than 5 texels stores 255.
            const float value =
                (depth + DistanceField::outside) / (DistanceField::outside + DistanceField::inside);
            field.values.push_back(std::uint8_t(std::clamp(value, 0.f, 1.f) * 255 + 0.5f));
        }
    }
    return field;
}

} // namespace engine
