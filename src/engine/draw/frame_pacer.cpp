#include "engine/draw/frame_pacer.h"

#include <algorithm>

namespace engine {
namespace {

using Change = FramePacer::Change;

/// Frames come at whole steps of a clock that need not add up exactly.
constexpr double tolerance = 1e-3;

/// Ambient items may come, go and change; all others have to stay as they were, in the same order.
template <class Item>
Change compare(const std::vector<Item>& shown, const std::vector<Item>& next) {
    if (shown == next) {
        return Change::none;
    }
    const auto is_ambient = [](const Item& item) { return item.placement.ambient; };
    auto old_item = shown.begin(), new_item = next.begin();
    while (true) {
        old_item = std::find_if_not(old_item, shown.end(), is_ambient);
        new_item = std::find_if_not(new_item, next.end(), is_ambient);
        if (old_item == shown.end() || new_item == next.end()) {
            return old_item == shown.end() && new_item == next.end() ? Change::ambient : Change::other;
        }
        if (!(*old_item++ == *new_item++)) {
            return Change::other;
        }
    }
}

/// The corners of what an item shows, in canvas units.
std::vector<Vec2> corners(const FlatItem& item) {
    std::vector<Vec2> points;
    if (const Quad* quad = std::get_if<Quad>(&item.content)) {
        const Rect& area = quad->area;
        for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
            points.emplace_back(item.placement.transform * glm::vec4(corner, 0, 1));
        }
    } else if (const Sprites* sprites = std::get_if<Sprites>(&item.content)) {
        for (const Sprites::Sprite& sprite : sprites->all) {
            points.emplace_back(sprite.position);
        }
    }
    return points;
}

/// Whether two items show the same, wherever it is.
bool alike(const FlatItem& one, const FlatItem& other) {
    const Quad* quad = std::get_if<Quad>(&one.content);
    const Quad* other_quad = std::get_if<Quad>(&other.content);
    if (quad && other_quad) {
        return quad->picture == other_quad->picture && quad->area == other_quad->area &&
               quad->color == other_quad->color;
    }
    return one.content.index() == other.content.index();
}

} // namespace

float FramePacer::ambient_step(const Frame::Items& shown, const Frame::Items& next, glm::ivec2 pixels) {
    const float pixels_per_unit = float(pixels.x) / next.visible.x;
    // Farther than this is something that comes round again, or comes into view, not a step.
    const float jump = pixels.x / 40.f;
    // How far one thing moved: to it from the nearest of its kind in the frame before.
    const auto moved = [&](const FlatItem& item) {
        const std::vector<Vec2> to = corners(item);
        float nearest = jump;
        for (const FlatItem& before : shown.canvas) {
            if (!before.placement.ambient || !alike(before, item)) {
                continue;
            }
            const std::vector<Vec2> from = corners(before);
            if (from.size() != to.size()) {
                continue;
            }
            float distance = 0;
            for (size_t corner = 0; corner < from.size(); ++corner) {
                distance = std::max(distance, glm::length(to[corner] - from[corner]) * pixels_per_unit);
            }
            nearest = std::min(nearest, distance);
        }
        return nearest < jump ? nearest : 0.f;
    };
    float step = 0;
    for (const FlatItem& item : next.canvas) {
        if (item.placement.ambient) {
            step = std::max(step, moved(item));
        }
    }
    return step;
}

Change FramePacer::change_between(const Frame::Items& shown, const Frame::Items& next) {
    if (shown.visible != next.visible || shown.camera != next.camera) {
        return Change::other;
    }
    const Change flat = compare(shown.canvas, next.canvas);
    if (!next.camera || flat == Change::other) {
        // Without a camera nothing in space is drawn.
        return flat;
    }
    return std::max({flat, compare(shown.space, next.space), compare(shown.meshes, next.meshes)});
}

bool FramePacer::wants(const Frame::Items& next, glm::ivec2 pixels) {
    if (shown_ && pixels == pixels_) {
        const Change change = change_between(*shown_, next);
        const double since = next.time - shown_->time;
        const bool due = since < 0 || since >= 1 / ambient_rate - tolerance;
        if (change == Change::none || (change == Change::ambient && !due)) {
            return false;
        }
    }
    shown_ = next;
    pixels_ = pixels;
    return true;
}

} // namespace engine
