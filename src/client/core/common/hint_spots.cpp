#include "client/core/common/hint_spots.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace client {

namespace {

float overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

double covered(const Rect& spot, const std::vector<Rect>& rects) {
    double covered = 0;
    for (const Rect& rect : rects) {
        covered += overlap(spot, rect);
    }
    return covered;
}

/// A unit of distance from what a bubble belongs to weighs as much as this much hidden of the pieces and
/// other things that it should leave in sight where it can, and far more once it stands further than
/// `close_by`: a bubble hides some of them rather than stand across the window from its hand.
constexpr double pull = 100, far_pull = 3000;
constexpr float close_by = 40;

double pull_from(float distance) {
    return distance * pull + std::max(0.f, distance - close_by) * far_pull;
}

/// A bubble that hides words stands rather a long way off, or hides some pieces.
constexpr double words_weigh = 40;
/// Another shape than the one drawn is taken only where it hides less, or stands nearer.
constexpr double reshaped = 2000;
constexpr float margin = 12;
/// How far from what a bubble belongs to it looks for spots beside what it must leave in sight.
constexpr float round_about = 400;

/// Spots round `rect` where a bubble of `size` stands beside it: on each of its four sides, slid along that
/// side from one end to the other.
void spots_round(const Rect& rect, Vec2 size, std::vector<Vec2>& spots) {
    constexpr int steps = 8;
    const Vec2 half = size / 2.f + bubble_gap;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        const float x = std::lerp(rect.min.x - size.x / 2, rect.max.x + size.x / 2, t);
        const float y = std::lerp(rect.min.y - size.y / 2, rect.max.y + size.y / 2, t);
        spots.insert(spots.end(), {{rect.min.x - half.x, y},
                                   {rect.max.x + half.x, y},
                                   {x, rect.min.y - half.y},
                                   {x, rect.max.y + half.y}});
    }
}

} // namespace

float apart(const Rect& a, const Rect& b) {
    const Vec2 between = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(between);
}

double HintKeep::cost(const Rect& spot) const {
    // Any bit of what it must leave in sight outweighs all else, a bit of words much of the rest.
    return covered(spot, must) * 1e6 + covered(spot, words) * words_weigh + covered(spot, rather);
}

BubbleSpot choose_spot(const BubbleWish& wish, const Rect& window, const HintKeep& keep) {
    BubbleSpot best;
    double best_score = std::numeric_limits<double>::max();
    for (size_t shape = 0; shape < wish.shapes.size(); ++shape) {
        const Vec2 size = wish.shapes[shape];
        const Vec2 low = window.min + size / 2.f + margin, high = window.max - size / 2.f - margin;
        const auto within = [&](Vec2 spot) {
            return Vec2{low.x > high.x ? window.centre().x : std::clamp(spot.x, low.x, high.x),
                        low.y > high.y ? window.centre().y : std::clamp(spot.y, low.y, high.y)};
        };
        // The drawn spot, the spots beside what the bubble belongs to and beside what it must leave in sight
        // round about, where a bubble stands closest when the room in between is too narrow, and a grid over
        // the window.
        std::vector<Vec2> spots{wish.drawn};
        for (const Rect& rect : wish.beside) {
            spots_round(rect, size, spots);
        }
        for (const Rect& rect : keep.must) {
            if (std::any_of(wish.beside.begin(), wish.beside.end(),
                            [&](const Rect& near) { return apart(rect, near) <= round_about; })) {
                spots_round(rect, size, spots);
            }
        }
        constexpr int steps = 16;
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; j <= steps; ++j) {
                spots.push_back(low + (high - low) * Vec2(i, j) / float(steps));
            }
        }
        for (Vec2& spot : spots) {
            spot = within(spot);
            const Rect bubble = Rect::around(spot, size);
            double score = keep.cost(Rect::around(spot, size + 2 * bubble_gap)) + shape * reshaped;
            if (wish.beside.empty()) {
                score += glm::length(spot - wish.drawn);
            } else {
                // How far it stands from the nearest of them, and a little for how far from its middle.
                double nearest = std::numeric_limits<double>::max();
                for (const Rect& rect : wish.beside) {
                    const float away = std::max(0.f, apart(bubble, rect) - bubble_gap);
                    nearest = std::min(nearest, pull_from(away) + glm::length(spot - rect.centre()));
                }
                score += nearest;
            }
            if (score < best_score) {
                best_score = score;
                best = {spot, size};
            }
        }
    }
    return best;
}

} // namespace client
