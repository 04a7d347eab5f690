#pragma once

#include "client/core/game.h"

namespace client {

/// The controller of a list: one `Data` a row, shown by the component `CellView` on the root of the list's
/// cell template through its `SetData(const Data&)`.
template <class Data, class CellView>
class ScrollerController : public Component {
public:
    void show(std::vector<Data> new_rows) {
        rows_ = std::move(new_rows);
        reload();
    }

    /// Fills the cells in view again.
    void reload() {
        scroller->reload({.count = static_cast<int>(rows_.size()), .fill = [this](Object cell, int index) {
                              cell.get<CellView>().SetData(rows_[index]);
                          }});
    }

    const std::vector<Data>& rows() const { return rows_; }

    Ref<RecyclingList> scroller;

private:
    std::vector<Data> rows_;
};

} // namespace client
