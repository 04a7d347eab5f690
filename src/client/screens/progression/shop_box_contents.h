#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/core/screen.h"

namespace client {

/// A card of the collector's box, and how often the player has drawn it.
class BoxInfo_CellView : public Component {
public:
    void SetData(const protocol::BoxInfoStep& row);
    /// Opens the card in the card detail scene, whether it is owned or not.
    void show_info() const;

    Object player, boxstatus_info;
    Ref<Slider> boxstatus;
};

class BoxInfo_ScrollerController : public ScrollerController<protocol::BoxInfoStep, BoxInfo_CellView> {
public:
    /// Leaves out cards that the catalogue does not know.
    void loadBoxData(std::vector<protocol::BoxInfoStep> shopbox);
};

} // namespace client
