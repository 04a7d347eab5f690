#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// A list or grid of any length that keeps objects only for the cells in view.
class RecyclingList : public Scroller {
public:
    /// What a list asks of its controller.
    struct Source {
        int count = 0;
        /// Shows an index in a cell that may have shown another before.
        std::function<void(Object cell, int index)> fill;
        /// The length of a cell along the list, where it is not that of the template.
        std::function<float(int index)> length;
    };

    /// Makes the cells at once, also when the list is hidden. The offset stays as far as it can.
    void reload(Source source);
    /// Scrolls so that the cell stands at the start (0), in the middle (0.5) or at the end (1) of the view.
    void jump_to(int index, float place = 0);

    int count() const { return source_.count; }
    /// The first cell that stands at the start of the view at that offset: `jump_to` it, and the view stays.
    int index_at(float at_offset) const;
    /// Empty when that index is not in view.
    Object cell_at(int index) const;

    Template cell;
    /// Cells side by side across the scrolling direction; 0 for as many as the list has room for, which follows
    /// the list's size.
    int lanes = 1;
    /// Between cells: across and down.
    Vec2 gap{0};
    /// Before the first and after the last cell.
    float padding = 0;

private:
    float content_length() const override;
    void place_content() override;

    void on_late_frame() override;
    int lanes_that_fit() const;
    void show_cell(int index);
    Object content();
    int axis() const { return horizontal ? 0 : 1; }

    Source source_;
    int lanes_in_use_ = 1;
    /// Where each row starts, and where one more would.
    std::vector<float> row_starts_{0};
    std::map<int, Object> in_view_;
    std::vector<Object> spare_;
    Object content_;
};

} // namespace engine
