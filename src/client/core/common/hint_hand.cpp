#include "client/core/common/hint_hand.h"

#include <cmath>
#include <optional>

#include "engine/core/node.h"
#include "engine/draw/letters.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace client {

namespace {

/// How far the finger keeps from the words that it stands off beyond, and how far it goes at most.
constexpr float words_gap = 8, farthest_off = 240;
/// How far a finger that stops short of its object's own words reaches onto the object's face at the low
/// point of its bob, at least. It comes down to the top of their lines, which leaves the room above the
/// capitals between the fingertip and the letters, and no more: the bubble may need the room above it.
constexpr float touch = 8;

Rect window_rect() {
    return Rect::around({0, 0}, world().visible_size());
}

/// A text in sight under a finger, and round its letters.
struct Words {
    Object object;
    Rect letters;
};

/// The texts in sight whose letters meet `reach`, but for the hint's own and those of `coverable`.
std::vector<Words> words_under(const Rect& reach, const Object& hint, const std::vector<Object>& coverable = {}) {
    std::vector<Words> found;
    world().root().search([&](Node& node) {
        const Object object(&node);
        if (node.shown && object.find_component<Text>() && !object.text().empty() && !lies_within(object, hint) &&
            std::none_of(coverable.begin(), coverable.end(),
                         [&](const Object& part) { return lies_within(object, part); })) {
            if (const Rect letters = letters_of(object); !letters.intersection(reach).empty()) {
                found.push_back({object, letters});
            }
        }
        return false;
    });
    return found;
}

/// Round the letters of those of `words` that `take` takes.
template <class Take>
std::optional<Rect> round_letters(const std::vector<Words>& words, Take take) {
    std::optional<Rect> round;
    for (const Words& text : words) {
        if (take(text)) {
            round = round ? Rect{glm::min(round->min, text.letters.min), glm::max(round->max, text.letters.max)}
                          : text.letters;
        }
    }
    return round;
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
    const std::vector<Words> words = words_under(reach, hint);
    return std::any_of(words.begin(), words.end(),
                       [&](const Words& text) { return !lies_within(text.object, pointed); });
}

/// Round the words under `reach` that stand outside `pointed` and outside any button that they belong to, as
/// a caption stands under its button: all but the hint's own and those of `coverable`.
std::optional<Rect> words_beside(const Rect& reach, const Object& hint, const Object& pointed,
                                 const std::vector<Object>& coverable) {
    const Rect inside = pointed.bounds();
    return round_letters(words_under(reach, hint, coverable), [&](const Words& text) {
        const auto outside = [&](const Rect& rect) { return text.letters.intersection(rect) != text.letters; };
        const Ref<Control> own = find_upwards<Control>(text.object);
        return outside(inside) && (!own || outside(own.get()->object().bounds()));
    });
}

/// Whether a finger that reaches over `reach` lies on words other than those of `pointed`, the hint's own
/// and those of `coverable`, whether they stand on a button or not.
bool covers_words(const Rect& reach, const Object& hint, const Object& pointed,
                  const std::vector<Object>& coverable, bool its_own_too) {
    const std::vector<Words> words = words_under(reach, hint, coverable);
    return std::any_of(words.begin(), words.end(),
                       [&](const Words& text) { return its_own_too || !lies_within(text.object, pointed); });
}

/// Round the words of `pointed` itself under `reach` that lie within its face, as a button's label does, but
/// for those of `coverable`.
std::optional<Rect> own_words(const Rect& reach, const Object& hint, const Object& pointed,
                              const std::vector<Object>& coverable) {
    const Rect face = pointed.bounds();
    return round_letters(words_under(reach, hint, coverable), [&](const Words& text) {
        return lies_within(text.object, pointed) && text.letters.intersection(face) == text.letters;
    });
}

} // namespace

Rect finger_reach(const Object& finger) {
    // By 12 units either way (`bob` of `motion.xml`).
    const Rect drawn = finger.bounds();
    const Vec2 bob(0, 12 * std::abs(finger.world_scale().y));
    return {drawn.min - bob, drawn.max + bob};
}

Rect letters_of(const Object& object) {
    const Rect box = object.get<Text>().layout().lines().bounds;
    return {Vec2(object.to_world(Vec3(box.min, 0))), Vec2(object.to_world(Vec3(box.max, 0)))};
}

bool lies_within(Object object, const Object& ancestor) {
    for (; object; object = object.parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

Rect HintHand::point(const Object& hand, const Object& pointed, const Object& hint,
                     const std::vector<Object>& coverable) {
    const Object finger = hand["Finger"];
    const auto hang = [&](const Way& way) {
        const Rect at = pointed.bounds();
        hand.set_scale({way.scale, way.scale, 1});
        hand.move_to(at.centre() + Vec2(way.slide * at.size().x, way.from_above ? way.off : -way.off));
        finger.set_local_position({24, way.from_above ? 104.f : -104.f, 0});
        finger.set_scale({1, way.from_above ? -1.f : 1.f, 1});
        return finger_reach(finger);
    };
    // Where the finger would lie on the object's own words, as on a button's label, and its face leaves room
    // between them and its edge, it stops short of them there, on the face beside them, so that the words
    // stay readable and the finger still touches the object at the low point of its bob; a smaller hand where
    // a whole one would then lie on something else.
    const auto short_of_own_words = [&](const Way& way) {
        const Rect face = pointed.bounds();
        if (!own_words(hang(way), hint, pointed, coverable)) {
            return way;
        }
        for (const float scale : {way.scale, 0.85f, 0.7f, smallest}) {
            if (scale > way.scale) {
                continue;
            }
            Way stopped = way;
            stopped.scale = scale;
            const Rect reach = hang(stopped);
            if (const std::optional<Rect> words = own_words(reach, hint, pointed, coverable)) {
                const float short_of =
                    way.from_above ? words->max.y - reach.min.y : reach.max.y - words->min.y;
                const bool room =
                    way.from_above ? words->max.y <= face.max.y - touch : words->min.y >= face.min.y + touch;
                if (!room) {
                    return way;
                }
                stopped.off += short_of;
            }
            const Rect moved = hang(stopped);
            if (window_rect().intersection(moved) == moved &&
                !covers_words(moved, hint, pointed, coverable, true) &&
                !hides_something(moved, hint, pointed)) {
                return stopped;
            }
        }
        return way;
    };
    // The way is chosen again only when the object moves, and the finger's own flip must not count, or the
    // hand would turn back and forth from frame to frame.
    if (pointed.bounds() == pointed_at_) {
        return hang(way_);
    }
    pointed_at_ = pointed.bounds();
    const Rect window = window_rect();
    // It hangs from above, upside down, near the window's foot, or where below it would hide a button or
    // words and above it would not.
    const float below = finger.size().y * std::abs(finger.world_scale().y) * 1.2f;
    const bool at_foot = pointed_at_.centre().y - below < window.min.y;
    way_ = {at_foot, 0, 0, largest_};
    if (!at_foot && hides_something(hang(way_), hint, pointed)) {
        const Rect above = hang({true, 0, 0, largest_});
        way_.from_above = above.max.y < window.max.y && !hides_something(above, hint, pointed);
    }
    // Beyond the words beside it, where that leaves the finger clear of them, of other buttons and in the
    // window.
    for (Way beyond = way_; beyond.off <= farthest_off;) {
        const Rect reach = hang(beyond);
        if (const std::optional<Rect> words = words_beside(reach, hint, pointed, coverable)) {
            beyond.off += beyond.from_above ? words->max.y + words_gap - reach.min.y
                                            : reach.max.y - words->min.y + words_gap;
        } else {
            if (window.intersection(reach) == reach && !hides_something(reach, hint, pointed)) {
                way_ = beyond;
            }
            break;
        }
    }
    // Where every way of a whole hand lies on words, as on the next row of a list of buttons, a smaller one,
    // or one that points at another part of the object, leaves them readable.
    // Its own words too where it can.
    if (covers_words(hang(way_), hint, pointed, coverable, false)) {
        for (const bool its_own_too : {true, false}) {
            for (const bool from_above : {way_.from_above, !way_.from_above}) {
                for (const float scale : {1.f, 0.85f, 0.7f, smallest}) {
                    if (scale > largest_) {
                        continue;
                    }
                    for (const float slide : {0.f, -0.2f, 0.2f, -0.35f, 0.35f, -0.45f, 0.45f}) {
                        const Way smaller{from_above, slide, 0, scale};
                        const Rect reach = hang(smaller);
                        if (window.intersection(reach) == reach &&
                            !covers_words(reach, hint, pointed, coverable, its_own_too)) {
                            way_ = short_of_own_words(smaller);
                            return hang(way_);
                        }
                    }
                }
            }
        }
    }
    way_ = short_of_own_words(way_);
    return hang(way_);
}

} // namespace client
