#include "client/core/common/hint_placement.h"

#include <cmath>
#include <limits>

#include "client/core/common/tutorial.h"
#include "engine/ui/controls.h"
#include "engine/core/node.h"
#include "engine/draw/letters.h"
#include "engine/ui/text.h"
#include "support/text.h"

namespace client {

namespace {

Object scene_object(std::string_view name) {
    const Object found = Object(&world().root()).find(name);
    return found && found.shown() ? found : Object();
}

float overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

float covered(const Rect& spot, const std::vector<Rect>& rects) {
    float covered = 0;
    for (const Rect& rect : rects) {
        covered += overlap(spot, rect);
    }
    return covered;
}

/// A bubble is put this far from what it leaves in sight, so that a little motion there does not touch it.
constexpr float gap = 16;
/// What covers a bubble this long has come for good, and the bubble makes way.
constexpr double for_good = 0.4;

/// The spot for a bubble of `size` in `window` nearest to `wanted` where it hides least of `keep`.
Vec2 free_spot(Vec2 size, const Rect& window, Vec2 wanted, const Common_HintPlacement::Keep& keep) {
    constexpr int steps = 16;
    constexpr float margin = 12;
    const Vec2 low = window.min + size / 2.f + margin, high = window.max - size / 2.f - margin;
    const auto within = [&](Vec2 spot) {
        return Vec2{low.x > high.x ? window.centre().x : std::clamp(spot.x, low.x, high.x),
                    low.y > high.y ? window.centre().y : std::clamp(spot.y, low.y, high.y)};
    };
    // The drawn spot first, which wins where it hides nothing; then a grid over the window.
    std::vector<Vec2> spots{within(wanted)};
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            spots.push_back(within(low + (high - low) * Vec2(i, j) / float(steps)));
        }
    }
    Vec2 best = spots.front();
    double best_score = std::numeric_limits<double>::max();
    for (const Vec2 spot : spots) {
        const double score = keep.cost(Rect::around(spot, size + 2 * gap)) + glm::length(spot - wanted);
        if (score < best_score) {
            best_score = score;
            best = spot;
        }
    }
    return best;
}

/// Where the finger reaches as it bobs up and down, by 12 units either way (`bob` of `motion.xml`).
Rect finger_reach(const Object& finger) {
    const Rect drawn = finger.bounds();
    const Vec2 bob(0, 12 * std::abs(finger.world_scale().y));
    return {drawn.min - bob, drawn.max + bob};
}

bool lies_within(Object object, const Object& ancestor) {
    for (; object; object = object.parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

/// Round the letters of a text, as they land on the canvas.
Rect letters_of(const Object& object) {
    const Rect box = object.get<Text>().layout().lines().bounds;
    return {Vec2(object.to_world(Vec3(box.min, 0))), Vec2(object.to_world(Vec3(box.max, 0)))};
}

/// Whether a finger that reaches over `reach` lies on a button other than the one that it points at, or on
/// words that are not that button's own.
bool hides_something(const Rect& reach, const Object& hint, const Object& pointed) {
    const Ref<Control> own = find_upwards<Control>(pointed);
    for (const Vec2 share : {Vec2(0.5f, 0.25f), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.75f)}) {
        for (const Object& target : world().hit_test(reach.min + reach.size() * share)) {
            if (lies_within(target, hint)) {
                continue;
            }
            const Ref<Control> control = control_of(target);
            if (control && control.get() != own.get()) {
                return true;
            }
            break;
        }
    }
    const Node* words = world().root().search([&](Node& node) {
        const Object object(&node);
        return node.shown && object.find_component<Text>() && !object.text().empty() &&
               !lies_within(object, pointed) && !lies_within(object, hint) &&
               !letters_of(object).intersection(reach).empty();
    });
    return words != nullptr;
}

} // namespace

Object Common_HintPlacement::target_object() const {
    return target.empty() ? Object() : scene_object(target);
}

double Common_HintPlacement::Keep::cost(const Rect& spot) const {
    // Any bit of what it must leave in sight outweighs all else, and any bit of the rest a long way.
    return covered(spot, must) * 1e6 + covered(spot, rather);
}

std::vector<Rect> Common_HintPlacement::rects_of(const std::vector<std::string>& names) {
    std::vector<Rect> rects;
    for (const std::string& name : names) {
        // "panel/part" stands for a part of a panel, and "layer/*" for the layer's children in sight, as the
        // board's marks are.
        const std::vector<std::string> steps = support::split(name, '/');
        const bool children = steps.size() > 1 && steps.back() == "*";
        Object object = name.empty() ? Object() : scene_object(steps.front());
        for (size_t i = 1; object && i < steps.size() - (children ? 1 : 0); ++i) {
            object = object.find(steps[i]);
        }
        if (!object || !object.shown()) {
            continue;
        }
        for (const Object& part : children ? object.children() : std::vector{object}) {
            if (part.shown()) {
                rects.push_back(part.bounds());
            }
        }
    }
    return rects;
}

Common_HintPlacement::Keep Common_HintPlacement::keep_in_sight() const {
    std::vector<std::string> names = clear;
    names.push_back(target);
    if (const auto tutorial = scripts().find_component<Common_Tutorial>()) {
        names.insert(names.end(), tutorial->keep_in_sight.begin(), tutorial->keep_in_sight.end());
        names.insert(names.end(), tutorial->last_move.begin(), tutorial->last_move.end());
    }
    return {rects_of(names), rects_of(rather)};
}

Rect Common_HintPlacement::point_hand(const Object& hand, const Object& pointed) {
    hand.move_to(pointed.bounds().centre());
    const Object finger = hand["Finger"];
    const auto hang = [&](bool from_above) {
        finger.set_local_position({24, from_above ? 104.f : -104.f, 0});
        finger.set_scale({1, from_above ? -1.f : 1.f, 1});
        return finger_reach(finger);
    };
    // The side is chosen again only when the object moves, and the finger's own flip must not count, or the
    // hand would turn back and forth from frame to frame.
    if (pointed.bounds() != pointed_at_) {
        pointed_at_ = pointed.bounds();
        // The hand points up from below; it hangs from above, upside down, near the window's foot, or where
        // below it would hide a button or words and above it would not.
        const float below = finger.size().y * std::abs(finger.world_scale().y) * 1.2f;
        const Rect window = Rect::around({0, 0}, world().visible_size());
        from_above_ = pointed_at_.centre().y - below < window.min.y;
        if (!from_above_ && hides_something(hang(false), object(), pointed)) {
            const Rect above = hang(true);
            from_above_ = above.max.y < window.max.y && !hides_something(above, object(), pointed);
        }
    }
    return hang(from_above_);
}

void Common_HintPlacement::on_late_frame() {
    const Object bubble = object().find("Bubble"), hand = object().find("Hand");
    if (!bubble || !bubble.active()) {
        // Destroyed this frame, or its step is done.
        return;
    }
    if (!drawn_at_) {
        drawn_at_ = Vec2(bubble.position());
    }
    Keep keep = keep_in_sight();
    if (const Object pointed = target_object(); hand && !target.empty()) {
        seen_ |= bool(pointed);
        hand.set_active(bool(pointed));
        if (pointed) {
            keep.must.push_back(point_hand(hand, pointed));
        }
    } else if (hand) {
        keep.must.push_back(finger_reach(hand["Finger"]));
    }
    // The bubble's own pop does not count: it is placed as large as it will be.
    const Vec2 size = bubble.size() * Vec2(bubble.parent().world_scale());
    const Rect window = Rect::around({0, 0}, world().visible_size());
    // Chosen when the hint appears, the place stays while the pointer, the marks or a bobbing hand come and
    // go; only a new window shape, or something that has come to lie on the bubble for good, moves it.
    if (!spot_ || keep.cost(Rect::around(*spot_, size)) <= placed_cost_ + 1) {
        covered_since_.reset();
    } else if (!covered_since_) {
        covered_since_ = world().time.steady;
    }
    if (!spot_ || window.size() != placed_in_ ||
        (covered_since_ && world().time.steady - *covered_since_ >= for_good)) {
        spot_ = free_spot(size, window, *drawn_at_, keep);
        placed_in_ = window.size();
        placed_cost_ = keep.cost(Rect::around(*spot_, size));
        covered_since_.reset();
    }
    bubble.move_to(*spot_);
}

ENGINE_COMPONENT(Common_HintPlacement, target, clear, rather);

} // namespace client
