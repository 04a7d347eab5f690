/*
 * Works out a rectangle round what an item may colour, by the kind of its content, and cuts it to
 * the item's clip.
 */
#include "engine/draw/item_bounds.h"

#include <cmath>
#include <limits>

#include "engine/draw/letters.h"

namespace engine {

std::optional<Rect> bounds_of(const FlatItem& item) {
    if (item.placement.in_3d) {
        return std::nullopt;
    }
    Rect area;
    if (const Quad* quad = std::get_if<Quad>(&item.content)) {
        area = quad->area.transformed(item.placement.transform);
    } else if (const TextItem* text = std::get_if<TextItem>(&item.content)) {
        const TextLayout::Lines& lines = text->layout->lines();
        // The outline, the drop below the letters and the soft edge of the glyphs.
        const float margin = lines.style.outline + std::abs(lines.style.drop) + lines.font_size * 0.3f;
        const Rect letters{lines.bounds.min - Vec2(margin), lines.bounds.max + Vec2(margin)};
        area = letters.transformed(item.placement.transform);
    } else {
        const Sprites& sprites = std::get<Sprites>(item.content);
        if (sprites.all.empty()) {
            return Rect{};
        }
        // The corners start inside out, so the first sprite replaces both; without sprites they
        // would stay so, hence the return above.
        area = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Sprites::Sprite& sprite : sprites.all) {
            // Half the diagonal covers a sprite however it is turned about its position. A size of
            // 6 by 8 with a streak 4 long reaches (10 + 4) / 2 = 7.
            const float reach = (glm::length(sprite.size) + glm::length(sprite.streak)) / 2;
            area.min = glm::min(area.min, Vec2(sprite.position) - Vec2(reach));
            area.max = glm::max(area.max, Vec2(sprite.position) + Vec2(reach));
        }
    }
    return area.intersection(item.placement.clip);
}

} // namespace engine
