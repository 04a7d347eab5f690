#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace client {

using engine::Rect;
using engine::Vec2;

/// What a hint's bubble leaves in sight: what it must, the words on the screen, and what it should where it
/// can.
struct HintKeep {
    std::vector<Rect> must, words, rather;
    /// How much a bubble over `spot` hides of them.
    double cost(const Rect& spot) const;
};

/// Where a bubble stands, and how large it is there.
struct BubbleSpot {
    Vec2 centre{0}, size{0};
};

/// What a bubble is placed by.
struct BubbleWish {
    /// The shapes that it may take, the one that it is drawn in first.
    std::vector<Vec2> shapes;
    /// What it stands beside: the hand and what the hand points at, or what its words speak of. Without
    /// any, it stands as near as it can to where it is drawn.
    std::vector<Rect> beside;
    Vec2 drawn{0};
};

/// How far apart two rectangles are; 0 where they touch or overlap.
float apart(const Rect& a, const Rect& b);

/// The spot in `window` where a bubble hides least of `keep` and stands closest to what it belongs to.
BubbleSpot choose_spot(const BubbleWish& wish, const Rect& window, const HintKeep& keep);

/// A bubble is put this far from what it leaves in sight, so that a little motion there does not touch it.
constexpr float bubble_gap = 16;

} // namespace client
