#pragma once

#include <variant>
#include <vector>

#include "engine/draw/frame.h"

namespace engine {

struct TextItem {
    std::shared_ptr<const TextLayout> layout;
    Color color;
    size_t characters = 0;
};

/// A quad or a text, and where it goes.
struct FlatItem {
    Placement placement;
    std::variant<Quad, TextItem> content;
};

struct Frame::Items {
    Vec2 visible{1};
    std::vector<FlatItem> canvas;
    std::vector<FlatItem> space;
};

} // namespace engine
