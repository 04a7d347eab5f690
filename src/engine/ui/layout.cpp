/*
 * Sizes objects to the screen and lines up children in rows, columns or grids. `Flow::arrange`
 * gathers the active children, stops if nothing it compares has changed, and otherwise measures
 * them, fits its own size if it hugs them, and places them from the top left.
 */
#include "engine/ui/layout.h"

#include "engine/core/component_type.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "support/text.h"

namespace engine {

namespace {

Vec2 scaled_size(const Node& node) {
    return node.size * glm::abs(Vec2(node.scale));
}

} // namespace

void read(Anchor& anchor, const Attribute& from) {
    constexpr Anchor meanings[] = {
        {.side = {-1, 0}},   {.side = {1, 0}},    {.side = {0, 1}},    {.side = {0, -1}},  {},
        {.stretch = {1, 1}}, {.stretch = {1, 0}}, {.stretch = {0, 1}}, {.stretch = {1, 1}}};
    // The words add up: "left top" gives the side (-1, 1).
    for (const std::string& word : support::words(from.text)) {
        const Anchor& meaning = meanings[read_choice(
            {word}, {"left", "right", "top", "bottom", "center", "fill", "fill_x", "fill_y", "screen"})];
        anchor.side += meaning.side;
        anchor.stretch += meaning.stretch;
    }
}

void read(Flow::Direction& direction, const Attribute& from) {
    direction = Flow::Direction(read_choice(from, {"row", "column", "grid"}));
}

void read(Flow::Justify& justify, const Attribute& from) {
    justify = Flow::Justify(read_choice(from, {"start", "center", "end"}));
}

void ScreenFill::on_late_frame() {
    // Dividing by the scale cancels it: at 0.5 the object becomes twice as large and still just
    // covers the view. The floor keeps the size finite at a scale of zero.
    object().set_size(world().visible_size() / glm::max(glm::abs(Vec2(object().world_scale())), Vec2(0.01f)));
}

void Flow::arrange() {
    Node& self = object().node();
    std::vector<Node*> items;
    std::vector<std::pair<const Node*, Vec2>> now;
    Vec2 largest(0), sum(0);
    for (const auto& child : self.children) {
        if (child->active && !child->doomed) {
            items.push_back(child.get());
            now.emplace_back(child.get(), child->size);
            largest = glm::max(largest, scaled_size(*child));
            sum += scaled_size(*child) + gap;
        }
    }
    // A hugging flow sets its own size below, so that size is left out, or its own change would
    // cause another round. Gaps and scales are not compared.
    now.emplace_back(&self, hug ? Vec2(0) : self.size);
    if (std::exchange(arranged_, now) == now) {
        return;
    }

    // Worked out from the top left corner, with y pointing down.
    const int count = static_cast<int>(items.size());
    const int axis = direction == Direction::row ? 0 : 1;
    const bool grid = direction == Direction::grid;
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // Each item brought a gap, one too many: three of 100 with gaps of 10 sum to 330 and extend
    // over 320. Without items the extent is 0, not a negative gap.
    const Vec2 extent = glm::max((grid ? (largest + gap) * cells : sum) - gap, Vec2(0));
    if (hug) {
        Vec2 size = self.size;
        size[axis] = extent[axis];
        // Keeps the anchored edge in place: anchored right, a shrink from 200 to 100 moves the
        // centre by 50.
        self.position += Vec3(self.anchor.side * (self.size - size) / 2.f, 0);
        self.resize(size);
    }
    constexpr Vec2 flip(1, -1);
    // `justify` puts none, half or all of the spare room in front. Centred in 400, an extent of
    // 320 starts at 40 - 200 = -160.
    float along = (self.size[axis] - extent[axis]) * static_cast<float>(justify) / 2 - self.size[axis] / 2;
    for (int i = 0; i < count; ++i) {
        Node& item = *items[i];
        if (grid) {
            const Vec2 cell(i % columns, i / columns);
            // A grid is always centred across, so `justify` moves it only up or down. Every cell
            // is as large as the largest item.
            const Vec2 centre = Vec2(-extent.x / 2, along) + cell * (largest + gap) + largest / 2.f;
            item.position = Vec3(centre * flip, item.position.z);
        } else {
            item.position[axis] = (along + scaled_size(item)[axis] / 2) * flip[axis];
            along += scaled_size(item)[axis] + gap[axis];
        }
    }
}

ENGINE_COMPONENT(ScreenFill);
ENGINE_COMPONENT(Flow, direction, gap, columns, justify, hug);

} // namespace engine
