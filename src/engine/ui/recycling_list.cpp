/*
 * Shows a list of any length with objects for the cells in sight only. A reload works out where
 * each row starts. Every scroll or frame then reaches place_content through the base class, which
 * shifts the content object, takes back the cells that left the view and calls show_cell for each
 * index that came in. A cell is filled only on that occasion, so changed data shows after another
 * reload.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/component_type.h"

namespace engine {

void RecyclingList::reload(Source source) {
    source_ = std::move(source);
    lanes_in_use_ = lanes_that_fit();
    row_starts_ = {padding};
    for (int index = 0; index < source_.count; index += lanes_in_use_) {
        const float length = source_.length ? source_.length(index) : cell.size()[axis()];
        row_starts_.push_back(row_starts_.back() + length + gap[axis()]);
    }
    // Backwards, so that each index gets the cell back that it had.
    for (auto entry = in_view_.rbegin(); entry != in_view_.rend(); ++entry) {
        spare_.push_back(entry->second);
    }
    in_view_.clear();
    // Clamps the old offset to the new length and places the cells; any momentum ends here.
    scroll_to(offset());
}

int RecyclingList::lanes_that_fit() const {
    if (lanes > 0) {
        return lanes;
    }
    const int across = 1 - axis();
    // One gap is added on both sides of the division, since n cells need only n - 1 gaps: a width
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float room = object().size()[across] + gap[across], taken = cell.size()[across] + gap[across];
    return std::max(1, static_cast<int>(room / std::max(taken, 1.f)));
}

void RecyclingList::on_late_frame() {
    Scroller::on_late_frame();
    if (lanes_that_fit() != lanes_in_use_) {
        reload(std::move(source_));
    }
}

void RecyclingList::jump_to(int index, float place) {
    if (count() > 0) {
        const int row = std::clamp(index, 0, count() - 1) / lanes_in_use_;
        // Counts the padding on both sides, so that at 0 and at 1 the cell keeps that distance
        // from the edge.
        const float length = row_starts_[row + 1] - row_starts_[row] - gap[axis()] + 2 * padding;
        scroll_to(row_starts_[row] - padding - (view_length() - length) * place);
    }
}

int RecyclingList::index_at(float at_offset) const {
    // The last row that starts at or before the offset: with starts at 10, 70 and 130 and a
    // padding of 10, offset 60 finds row 1. Before the first row this is -1, which the clamp lifts
    // to 0.
    const auto row = std::ranges::upper_bound(row_starts_, at_offset + padding) - row_starts_.begin() - 1;
    return std::clamp(static_cast<int>(row) * lanes_in_use_, 0, std::max(count() - 1, 0));
}

Object RecyclingList::cell_at(int index) const {
    const auto found = in_view_.find(index);
    return found == in_view_.end() ? Object() : found->second;
}

float RecyclingList::content_length() const {
    return row_starts_.back() - gap[axis()] + padding;
}

Object RecyclingList::content() {
    if (!content_) {
        content_ = Object::create("Content", object());
    }
    return content_;
}

void RecyclingList::place_content() {
    content().set_local_position(point_at(-offset()));
    const auto rows_starting_by = [this](float distance) {
        return static_cast<int>(std::ranges::upper_bound(row_starts_, distance) - row_starts_.begin());
    };
    const int first = std::max(rows_starting_by(offset()) - 1, 0) * lanes_in_use_;
    const int end = std::min(rows_starting_by(offset() + view_length()) * lanes_in_use_, count());
    std::erase_if(in_view_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) {
            spare_.push_back(entry.second);
        }
        return gone;
    });
    std::erase_if(spare_, [](const Object& spare) { return !spare; });
    for (int index = first; index < end; ++index) {
        if (!in_view_.contains(index)) {
            show_cell(index);
        }
    }
    // After the loop above, so that a cell passed from one index to another is not hidden in
    // between.
    for (const Object& spare : spare_) {
        spare.hide();
    }
}

void RecyclingList::show_cell(int index) {
    if (spare_.empty()) {
        spare_.push_back(cell.instantiate(content()));
    }
    const Object made = in_view_[index] = spare_.back();
    spare_.pop_back();

    const int row = index / lanes_in_use_, across = 1 - axis();
    Vec2 size = cell.size(), place(0);
    size[axis()] = row_starts_[row + 1] - row_starts_[row] - gap[axis()];
    place[axis()] = row_starts_[row] + size[axis()] / 2;
    // Centres the lanes about 0: three stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
    place[across] = static_cast<float>(2 * (index % lanes_in_use_) - lanes_in_use_ + 1) / 2 * (size[across] + gap[across]);
    made.set_size(size);
    made.set_local_position({place.x, -place.y, 0});
    made.show();
    // Comes last, so that fill finds the cell placed and shown.
    source_.fill(made, index);
}

ENGINE_COMPONENT(RecyclingList, cell, lanes, gap, padding, horizontal, scrollable, show_bar);

} // namespace engine
