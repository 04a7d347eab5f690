#include "client/core/common/hint_placement.h"

#include "client/core/common/tutorial.h"
#include "engine/core/node.h"
#include "engine/draw/letters.h"
#include "engine/ui/text.h"
#include "support/text.h"

#include <limits>

namespace client {

namespace {

Object scene_object(std::string_view name) {
    const Object found = Object(&world().root()).find(name);
    return found && found.shown() ? found : Object();
}

/// What covers a bubble this long has come for good, and the bubble makes way.
constexpr double for_good = 0.4;

/// How far the words of a bubble stand in from its edges (`hint` of `scripts.xml`), and how high it is at
/// least.
constexpr Vec2 words_inset{44, 30};
constexpr float lowest = 150;
/// The narrower shapes that a bubble may take, for a side column beside the board.
constexpr float narrower[] = {560, 400, 320, 250};

/// A bubble that would stand further than most of a board's square from what it belongs to tries a smaller hand.
constexpr float far_off = 150;

/// How far a bubble stands from the nearest of what it belongs to.
float away_from(const BubbleSpot& spot, const std::vector<Rect>& beside) {
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& rect : beside) {
        nearest = std::min(nearest, apart(Rect::around(spot.centre, spot.size), rect));
    }
    return nearest;
}

} // namespace

Object Common_HintPlacement::target_object() const {
    for (const std::string& name : target) {
        if (const Object object = scene_object(name)) {
            return object;
        }
    }
    return {};
}

std::vector<Object> Common_HintPlacement::objects_of(const std::vector<std::string>& names) {
    std::vector<Object> objects;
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
                objects.push_back(part);
            }
        }
    }
    return objects;
}

std::vector<Rect> Common_HintPlacement::rects_of(const std::vector<std::string>& names) {
    std::vector<Rect> rects;
    for (const Object& object : objects_of(names)) {
        rects.push_back(object.bounds());
    }
    return rects;
}

HintKeep Common_HintPlacement::keep_in_sight() const {
    std::vector<std::string> names = clear;
    names.insert(names.end(), target.begin(), target.end());
    if (const auto tutorial = scripts().find_component<Common_Tutorial>()) {
        names.insert(names.end(), tutorial->keep_in_sight.begin(), tutorial->keep_in_sight.end());
        names.insert(names.end(), tutorial->last_move.begin(), tutorial->last_move.end());
    }
    return {.must = rects_of(names), .rather = rects_of(rather)};
}

std::vector<Rect> Common_HintPlacement::words_in_sight() const {
    // But for the hint's own and those of what it may cover where it must: they are the pieces' lives, which
    // go with the pieces.
    const std::vector<Object> coverable = objects_of(rather);
    std::vector<Rect> words;
    world().root().search([&](Node& node) {
        const Object object(&node);
        if (node.shown && object.find_component<Text>() && !object.text().empty() &&
            !lies_within(object, this->object()) &&
            std::none_of(coverable.begin(), coverable.end(),
                         [&](const Object& part) { return lies_within(object, part); })) {
            words.push_back(letters_of(object));
        }
        return false;
    });
    return words;
}

std::vector<Vec2> Common_HintPlacement::shapes(const Object& bubble) const {
    const Object words = bubble.find("Text");
    if (!words || !words.find_component<Text>()) {
        return {*drawn_size_};
    }
    // The words at their full size, as many lines as they take at each width.
    Text& text = words.get<Text>();
    TextStyle style = text;
    style.min_size = style.font_size;
    std::vector<float> widths{drawn_size_->x};
    std::copy_if(std::begin(narrower), std::end(narrower), std::back_inserter(widths),
                 [&](float width) { return width < drawn_size_->x; });
    std::vector<Vec2> shapes;
    for (const float width : widths) {
        const TextLayout layout(world().assets.fonts(), text.text, style, {width - 2 * words_inset.x, 1e4f});
        if (!layout.overflows()) {
            shapes.push_back({width, std::max(lowest, layout.size().y + 2 * words_inset.y + 28)});
        }
    }
    return shapes.empty() ? std::vector{*drawn_size_} : shapes;
}

void Common_HintPlacement::on_late_frame() {
    const Object bubble = object().find("Bubble"), hand = object().find("Hand");
    if (!bubble || !bubble.active()) {
        // Destroyed this frame, or its step is done.
        return;
    }
    if (!drawn_at_) {
        drawn_at_ = Vec2(bubble.position());
        drawn_size_ = bubble.size();
    }
    HintKeep keep = keep_in_sight();
    BubbleWish wish{.beside = rects_of(near), .drawn = *drawn_at_};
    const Object pointed = target.empty() ? Object() : target_object();
    // Where the hand's reach goes among what the bubble leaves in sight and stands beside.
    const auto point_hand = [&] {
        keep.must.push_back(hand_.point(hand, pointed, object(), objects_of(rather)));
        if (near.empty()) {
            wish.beside = {pointed.bounds(), keep.must.back()};
        }
    };
    if (hand && !target.empty()) {
        seen_ |= bool(pointed);
        hand.set_active(bool(pointed));
        if (pointed) {
            point_hand();
        }
    } else if (hand) {
        keep.must.push_back(finger_reach(hand["Finger"]));
        if (near.empty()) {
            wish.beside = {keep.must.back()};
        }
    }
    // The bubble's own pop does not count: it is placed as large as it will be.
    const Vec2 scale = Vec2(bubble.parent().world_scale());
    const Rect window = Rect::around({0, 0}, world().visible_size());
    const auto hides = [&] { return keep.cost(Rect::around(spot_->centre, spot_->size * scale)); };
    // Chosen when the hint appears, the place stays while the pointer, the marks or a bobbing hand come and
    // go; only a new window shape, or something that has come to lie on the bubble for good, moves it. The
    // words are looked for only then.
    if (!spot_ || hides() <= placed_cost_ + 1) {
        covered_since_.reset();
    } else if (!covered_since_) {
        covered_since_ = world().time.steady;
    }
    if (!spot_ || window.size() != placed_in_ ||
        (covered_since_ && world().time.steady - *covered_since_ >= for_good)) {
        for (Vec2& shape : wish.shapes = shapes(bubble)) {
            shape *= scale;
        }
        HintKeep and_words = keep;
        and_words.words = words_in_sight();
        spot_ = choose_spot(wish, window, and_words);
        // Where a whole hand leaves the bubble no room beside it, as between Go! and the rows above it, a
        // smaller one may; the hand stays smaller only where the bubble then stands nearer.
        if (hand && pointed && !hand_.made_smaller() && away_from(*spot_, wish.beside) > far_off) {
            hand_.make_smaller(true);
            keep.must.pop_back();
            and_words.must.pop_back();
            point_hand();
            and_words.must.push_back(keep.must.back());
            if (const BubbleSpot nearer = choose_spot(wish, window, and_words);
                away_from(nearer, wish.beside) < away_from(*spot_, wish.beside)) {
                spot_ = nearer;
            } else {
                hand_.make_smaller(false);
                keep.must.pop_back();
                point_hand();
            }
        }
        spot_->size /= scale;
        placed_in_ = window.size();
        placed_cost_ = hides();
        covered_since_.reset();
    }
    bubble.set_size(spot_->size);
    bubble.move_to(spot_->centre);
}

ENGINE_COMPONENT(Common_HintPlacement, target, clear, rather, near);

} // namespace client
