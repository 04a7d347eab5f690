#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Joins the places where a frame changed into a few rectangles that each part of the window lies in at
/// most once, so that drawing them costs about what their pixels cost. Many small ones strewn across the
/// window, such as twinkling stars, are first gathered on a coarse grid of `screen`, whose cells they
/// mark, so that the stars cost their cells and not the whole window between them.
std::vector<Rect> join_areas(std::vector<Rect> areas, const Rect& screen);

} // namespace engine
