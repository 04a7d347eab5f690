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

} // namespace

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
