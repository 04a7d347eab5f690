#pragma once

#include "client/core/game.h"
#include "engine/core/geometry.h"

namespace client {

using engine::Rect;
using engine::Vec2;

/// Where a finger reaches as it bobs up and down.
Rect finger_reach(const Object& finger);
/// Round the letters of a text, as they land on the canvas.
Rect letters_of(const Object& object);
bool lies_within(Object object, const Object& ancestor);

/// How the hand of a hint points at its object: up from below its middle, or down from above, or at another
/// part of it, wherever the finger hides no other button and no words beside it; else from beyond the words
/// that stand beside it, such as the captions under a button; else smaller, or at another part of the object,
/// where it leaves the words of the buttons round it readable. Where it would lie on the object's own words,
/// as on a button's label, and the face leaves room beside them, it stops short of them on the face. Its way
/// is chosen again only when the object moves.
class HintHand {
public:
    /// Puts `hand` of the hint `hint` on `pointed`, and tells where its finger reaches. The words of
    /// `coverable`, the pieces' lives, may lie under the finger.
    Rect point(const Object& hand, const Object& pointed, const Object& hint,
               const std::vector<Object>& coverable);
    /// A smaller hand from the next `point` on, or a whole one again; its way is chosen anew.
    void make_smaller(bool smaller) {
        largest_ = smaller ? smallest : 1;
        pointed_at_ = {};
    }
    bool made_smaller() const { return largest_ < 1; }

private:
    struct Way {
        bool from_above = false;
        /// How far from the middle along the object, in shares of its width.
        float slide = 0;
        /// How far beyond its middle.
        float off = 0;
        float scale = 1;
    };

    static constexpr float smallest = 0.55f;

    /// Where the object stood when the hand chose its way.
    Rect pointed_at_;
    Way way_;
    float largest_ = 1;
};

} // namespace client
