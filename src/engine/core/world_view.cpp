/*
 * Walks the scene tree from the root in two ways: to draw it and to find which nodes lie under a
 * point. Both walks work out a node's placement from its parent's with the same two helpers, so
 * taps follow the transforms, tints, layers and masks that drawing uses. The window and canvas
 * conversions at the end share one scale, taken from the last input's window size.
 */
#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/draw/frame.h"

namespace engine {

namespace {

Rect own_area(const Node& node) {
    return Rect::around({0, 0}, node.size);
}

Placement place(const Node& node, Placement inherited) {
    // The parent's transform stands on the left, so a node's own pose acts within its parent's
    // space.
    inherited.transform *= node.posed_transform();
    inherited.tint = inherited.tint * node.pose.tint * node.look.tint * Color{1, 1, 1, node.alpha};
    // A node without a layer of its own keeps the nearest ancestor's, whereas the two flags below,
    // once set, hold for the whole branch.
    inherited.layer = node.layer.value_or(inherited.layer);
    inherited.in_3d |= node.in_3d;
    inherited.ambient |= node.ambient || node.pose.ambient;
    return inherited;
}

Placement for_children(const Node& node, Placement own) {
    // A mask narrows the clip for the children alone; the node's own components still draw with
    // the clip it inherited.
    if (node.mask) {
        own.clip = own.clip.intersection(own_area(node).transformed(own.transform));
    }
    return own;
}

/// Solved in the plane alone, so that a z scale of 0 does no harm.
bool lies_under(const Node& node, const Mat4& transform, Vec2 point) {
    const Vec2 x_axis = transform[0], y_axis = transform[1];
    const Vec2 offset = point - Vec2(transform[3]);
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(x_axis, y_axis);
    // Cramer's rule gives the point in the node's own units: axes (2, 0) and (0, 3) with offset
    // (4, 3) give (12, 6) / 6 = (2, 1). A node squashed to no area is never hit, and the test
    // comes first to avoid dividing by zero.
    return area != 0 && own_area(node).contains(Vec2(cross(offset, y_axis), cross(x_axis, offset)) / area);
}

struct Hit {
    int layer;
    Node* node;
};

/// What is not drawn takes no taps either: an object faded out to nothing, with all below it, lets them
/// through to what shows beneath.
void collect_hits(Node& node, const Placement& inherited, Vec2 point, std::vector<Hit>& hits) {
    // Each of these conditions also holds for everything below the node, so the whole branch can
    // be skipped.
    if (!node.active || node.doomed || node.in_3d || !inherited.clip.contains(point)) {
        return;
    }
    const Placement own = place(node, inherited);
    if (own.tint.a <= 0) {
        return;
    }
    if (node.target && lies_under(node, own.transform, point)) {
        hits.push_back({own.layer, &node});
    }
    const Placement passed_on = for_children(node, own);
    for (const auto& child : node.children) {
        collect_hits(*child, passed_on, point, hits);
    }
}

} // namespace

/// Lets every shown component add itself to a frame.
struct Painter {
    Frame& frame;

    void paint(const Node& node, const Placement& inherited) const {
        if (!node.active) {
            return;
        }
        const Placement own = place(node, inherited);
        if (own.tint.a <= 0) {
            return;
        }
        for (const auto& component : node.components) {
            component->draw(frame, own);
        }
        const Placement passed_on = for_children(node, own);
        for (const auto& child : node.children) {
            paint(*child, passed_on);
        }
        // Runs after the whole subtree, so that a component can draw over its node's children.
        for (const auto& component : node.components) {
            component->draw_above(frame, own);
        }
    }
};

void World::draw(Frame& frame) const {
    frame.begin(visible_size(), time.steady);
    Painter{frame}.paint(*root_, {});
}

std::vector<Object> World::hit_test(Vec2 point) const {
    std::vector<Hit> hits;
    collect_hits(*root_, {}, point, hits);
    // The sort must be stable to keep tree order within a layer. Hits A, B, C on layers 0, 1, 0
    // become A, C, B, and reading them backwards gives B, C, A.
    std::ranges::stable_sort(hits, {}, &Hit::layer);
    std::vector<Object> targets;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        targets.emplace_back(hit->node);
    }
    return targets;
}

Vec2 World::visible_size() const {
    const Vec2 window = glm::max(input_.window_size, Vec2(1));
    // The larger ratio wins, so the canvas fits on both axes: a window of 1000 by 1000 has ratios
    // 1.92 and 1.08 and shows 1920 by 1920.
    return window * std::max(canvas_.x / window.x, canvas_.y / window.y);
}

Vec2 World::to_canvas(Vec2 window_point) const {
    // Canvas space has its origin in the middle and y upwards, so the top left corner of that
    // square window becomes (-960, 960).
    return (window_point / glm::max(input_.window_size, Vec2(1)) - 0.5f) * Vec2(1, -1) * visible_size();
}

Vec2 World::to_window(Vec2 canvas_point) const {
    return (canvas_point / visible_size() * Vec2(1, -1) + 0.5f) * input_.window_size;
}

} // namespace engine
