#include "engine/draw/changed_areas.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Beyond this many rectangles, another drawing of the items costs more than the pixels it spares.
constexpr size_t most = 64;
/// Beyond this many, weighing each pair costs too much: they are gathered on the grid first.
constexpr size_t weighed = 64;

Rect joined(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

float area_of(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

/// The cells of a grid of `columns` across the screen, and as many rows as square cells take, that the
/// areas touch: runs of marked cells in a row, each run joined with the same run in the rows below.
std::vector<Rect> on_grid(const std::vector<Rect>& areas, const Rect& screen, int columns) {
    const float side = screen.size().x / float(columns);
    const int rows = std::max(1, int(std::ceil(screen.size().y / side)));
    std::vector<char> marked(size_t(columns * rows), 0);
    const auto cell_of = [&](Vec2 point) {
        const Vec2 cell = glm::floor((point - screen.min) / side);
        return glm::ivec2(glm::clamp(cell, Vec2(0), Vec2(columns - 1, rows - 1)));
    };
    for (const Rect& area : areas) {
        const glm::ivec2 low = cell_of(area.min), high = cell_of(area.max);
        for (int row = low.y; row <= high.y; ++row) {
            std::fill_n(marked.begin() + row * columns + low.x, high.x - low.x + 1, 1);
        }
    }
    const auto cells = [&](int first, int last, int top, int bottom) {
        return Rect{screen.min + Vec2(first, top) * side, screen.min + Vec2(last + 1, bottom + 1) * side}
            .intersection(screen);
    };
    struct Run {
        int first, last, top;
    };
    std::vector<Rect> found;
    std::vector<Run> open, still_open;
    for (int row = 0; row <= rows; ++row) {
        still_open.clear();
        int column = 0;
        while (row < rows && column < columns) {
            if (!marked[size_t(row * columns + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && marked[size_t(row * columns + column)]) {
                ++column;
            }
            const auto same = std::ranges::find_if(
                open, [&](const Run& run) { return run.first == first && run.last == column - 1; });
            still_open.push_back({first, column - 1, same == open.end() ? row : same->top});
            if (same != open.end()) {
                open.erase(same);
            }
        }
        for (const Run& run : open) {
            found.push_back(cells(run.first, run.last, run.top, row - 1));
        }
        std::swap(open, still_open);
    }
    return found;
}

/// Joins the rectangles that lie in the box of both without wasting more than they overlap, as the pieces
/// of a framed button that pulses, or its text: the number left is that of the things that changed.
void join_without_waste(std::vector<Rect>& areas) {
    // A rectangle that grew may now take in one that it passed before.
    for (bool again = true; again;) {
        again = false;
        for (size_t one = 0; one < areas.size(); ++one) {
            for (size_t other = one + 1; other < areas.size();) {
                const Rect both = joined(areas[one], areas[other]);
                if (area_of(both) > area_of(areas[one]) + area_of(areas[other])) {
                    ++other;
                    continue;
                }
                areas[one] = both;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
                again = true;
            }
        }
    }
}

/// Joins the rectangles that overlap, and then those that join with the least waste, until a few are left.
void merge(std::vector<Rect>& areas) {
    while (areas.size() > 1) {
        size_t best_one = 0, best_other = 0;
        float least_waste = std::numeric_limits<float>::max();
        for (size_t one = 0; one < areas.size(); ++one) {
            for (size_t other = one + 1; other < areas.size(); ++other) {
                const float waste =
                    area_of(joined(areas[one], areas[other])) - area_of(areas[one]) - area_of(areas[other]);
                if (waste < least_waste) {
                    least_waste = waste;
                    best_one = one;
                    best_other = other;
                }
            }
        }
        const bool overlap = !areas[best_one].intersection(areas[best_other]).empty();
        if (!overlap && least_waste > 0 && areas.size() <= most) {
            return;
        }
        areas[best_one] = joined(areas[best_one], areas[best_other]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_other));
    }
}

} // namespace

std::vector<Rect> join_areas(std::vector<Rect> areas, const Rect& screen) {
    // Past so many, joining them one by one costs more than the grid.
    constexpr size_t joined_one_by_one = 256;
    if (areas.size() <= joined_one_by_one) {
        join_without_waste(areas);
    }
    // Ever coarser cells, until few enough rectangles are left to weigh.
    for (int columns = 32; areas.size() > weighed && columns >= 1; columns /= 2) {
        areas = on_grid(areas, screen, columns);
    }
    merge(areas);
    return areas;
}

} // namespace engine
