#pragma once

#include <optional>

#include "engine/draw/frame_items.h"

namespace engine {

/// What an item of the canvas may colour, in canvas units; none when that is not known on the canvas, as for
/// an item in 3D.
std::optional<Rect> bounds_of(const FlatItem& item);

} // namespace engine
