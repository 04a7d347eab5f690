#include "engine/draw/frame_pacer.h"

#include <algorithm>

#include "engine/draw/changed_areas.h"
#include "engine/draw/item_bounds.h"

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

std::optional<FramePacer::Areas> FramePacer::changed_areas(const Frame::Items& shown, const Frame::Items& next,
                                                           glm::ivec2 pixels) {
    if (shown.camera || next.camera || shown.visible != next.visible) {
        return std::nullopt;
    }
    const Rect screen = Rect::around({0, 0}, next.visible);
    const Vec2 pixels_per_unit = Vec2(pixels) / next.visible;
    Areas areas;
    bool unknown = false;
    const auto add = [&](const FlatItem& item) {
        const std::optional<Rect> area = bounds_of(item);
        if (!area) {
            unknown = true;
            return;
        }
        const Rect seen = area->intersection(screen);
        if (seen.empty()) {
            return;
        }
        // Out to whole pixels and one more, for the smoothing of edges.
        const Vec2 low = glm::floor((seen.min - screen.min) * pixels_per_unit) - 1.f;
        const Vec2 high = glm::ceil((seen.max - screen.min) * pixels_per_unit) + 1.f;
        areas.push_back(
            Rect{low / pixels_per_unit + screen.min, high / pixels_per_unit + screen.min}.intersection(screen));
    };
    // An item that changed in place, as a star that twinkles, is one area where it was and where it is,
    // so that a star field stays few enough areas to be drawn star by star.
    const auto add_pair = [&](const FlatItem& old_item, const FlatItem& new_item) {
        const size_t first = areas.size();
        add(old_item);
        add(new_item);
        if (areas.size() == first + 2 && !areas[first].intersection(areas[first + 1]).empty()) {
            areas[first] = {glm::min(areas[first].min, areas[first + 1].min),
                            glm::max(areas[first].max, areas[first + 1].max)};
            areas.pop_back();
        }
    };
    const std::vector<FlatItem>&before = shown.canvas, &after = next.canvas;
    // Items are paired by their place from either end, as long as both are alike or both ambient: where
    // the numbers differ, what came or went lies between, as a caret that blinks or a star that drifts
    // out of the window.
    const bool as_many = before.size() == after.size();
    const auto pairs = [&](const FlatItem& old_item, const FlatItem& new_item) {
        return as_many || old_item == new_item || (old_item.placement.ambient && new_item.placement.ambient);
    };
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0, tail = 0;
    for (; head < shorter && pairs(before[head], after[head]); ++head) {
        if (!(before[head] == after[head])) {
            add_pair(before[head], after[head]);
        }
    }
    for (; tail < shorter - head; ++tail) {
        const FlatItem &old_item = before[before.size() - 1 - tail], &new_item = after[after.size() - 1 - tail];
        if (!pairs(old_item, new_item)) {
            break;
        }
        if (!(old_item == new_item)) {
            add_pair(old_item, new_item);
        }
    }
    for (size_t index = head; index < before.size() - tail; ++index) {
        add(before[index]);
    }
    for (size_t index = head; index < after.size() - tail; ++index) {
        add(after[index]);
    }
    // Past so many changes, weighing them costs more than drawing the whole. A star field of a hundred
    // twinkling sparks is gathered on a grid (`join_areas`), so that it costs its sparks' cells.
    constexpr size_t most_changes = 1024;
    if (unknown || areas.size() > most_changes) {
        return std::nullopt;
    }
    areas = join_areas(std::move(areas), screen);
    // Beyond this share of the window, drawing the whole costs hardly more.
    constexpr float most = 0.6f;
    float covered = 0;
    for (const Rect& area : areas) {
        covered += area.size().x * area.size().y;
    }
    if (covered > most * screen.size().x * screen.size().y) {
        return std::nullopt;
    }
    return areas;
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

std::optional<Frame::Items> FramePacer::holding_ambient(const Frame::Items& shown, const Frame::Items& next) {
    if (next.camera) {
        return std::nullopt;
    }
    const auto ambient = [](const std::vector<FlatItem>& items) {
        std::vector<size_t> found;
        for (size_t index = 0; index < items.size(); ++index) {
            if (items[index].placement.ambient) {
                found.push_back(index);
            }
        }
        return found;
    };
    const std::vector<size_t> before = ambient(shown.canvas), after = ambient(next.canvas);
    if (before.size() != after.size()) {
        return std::nullopt;
    }
    Frame::Items held = next;
    held.time = shown.time;
    for (size_t index = 0; index < after.size(); ++index) {
        held.canvas[after[index]] = shown.canvas[before[index]];
    }
    return held;
}

FramePacer::Redraw FramePacer::wants(const Frame::Items& next, glm::ivec2 pixels) {
    Redraw redraw{.any = true};
    if (shown_ && pixels == pixels_) {
        const Change change = change_between(*shown_, next);
        const double since = next.time - shown_->time;
        const bool due = since < 0 || since >= 1 / ambient_rate - tolerance;
        if (change == Change::none || (change == Change::ambient && !due)) {
            return {};
        }
        // Another change is drawn at once, and the ambient motion goes on at its own rate.
        std::optional<Frame::Items> held = due ? std::nullopt : holding_ambient(*shown_, next);
        const Frame::Items& drawn = held ? *held : next;
        redraw.only = changed_areas(*shown_, drawn, pixels);
        shown_ = held ? std::move(*held) : next;
    } else {
        shown_ = next;
    }
    pixels_ = pixels;
    redraw.items = &*shown_;
    return redraw;
}

} // namespace engine
