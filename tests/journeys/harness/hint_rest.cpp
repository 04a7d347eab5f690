/*
 * Watches the hint bubbles on screen, first for drift while frames run without a touch, then for
 * their distance from named objects. Both functions find bubbles by the same path and read places
 * from their bounds.
 */
#include "journeys/harness/hint_rest.h"

#include <limits>

namespace journey {

std::vector<std::string> hint_moves_at_rest(Player& player, float seconds) {
    struct Watched {
        Object bubble;
        std::vector<Vec2> places;
    };
    std::vector<Watched> watched;
    for (const Object& bubble : player.find_all("Panel_Tutorial_STEP/Bubble")) {
        watched.push_back({bubble, {bubble.bounds().centre()}});
    }
    for (const double end = world().time.steady + seconds; world().time.steady < end;) {
        player.frame();
        for (Watched& each : watched) {
            // A bubble that is gone or hidden adds no place. Comparing with the last place noted
            // lets a slow drift add up until it passes half a unit.
            if (each.bubble && each.bubble.shown() &&
                glm::distance(each.places.back(), each.bubble.bounds().centre()) > 0.5f) {
                each.places.push_back(each.bubble.bounds().centre());
            }
        }
    }
    std::vector<std::string> moves;
    for (const Watched& each : watched) {
        if (each.places.size() > 1) {
            std::string way;
            for (const Vec2 place : each.places) {
                way += fmt::format(" ({:.0f} {:.0f})", place.x, place.y);
            }
            moves.push_back(fmt::format("\"{}\" moves at rest:{}", each.bubble.find("Text").text(), way));
        }
    }
    return moves;
}

float bubble_apart(Player& player, const std::vector<std::string>& names) {
    const Object drawn = player.find("Panel_Tutorial_STEP/Bubble");
    // The size takes the parent's scale but not the bubble's own, which may still be growing.
    const Rect bubble =
        Rect::around(drawn.bounds().centre(), drawn.size() * Vec2(drawn.parent().world_scale()));
    float nearest = std::numeric_limits<float>::max();
    for (const std::string& name : names) {
        const Rect other = player.find(name).bounds();
        // Overlap on an axis counts as 0, so gaps of 30 across and 40 down give 50.
        nearest = std::min(nearest, glm::length(glm::max(
                                        glm::max(bubble.min - other.max, other.min - bubble.max), Vec2(0))));
    }
    return nearest;
}

} // namespace journey
