#include "client/core/screen.h"

namespace client {

namespace {

/// A strip of tabs. Its child "TabPage_x" stands for the page "Tab_x". A tab turns in the frame in which a press on
/// it begins; holding on or letting go does nothing, and a tab that something covers cannot be pressed.
class TapPage_Top_Handler : public Component {
public:
    void show_page(const Object& pressed) const {
        for (const Object& tab : object().children()) {
            tab["Focus"].set_active(tab == pressed);
            pages[support::replace_all(tab.name(), "TabPage", "Tab")].set_active(tab == pressed);
        }
    }

    Object pages;

private:
    void on_frame() override {
        if (!world().pointer().pressed) {
            return;
        }
        for (Object target = top_target(); target; target = target.parent()) {
            if (target.parent() == object()) {
                show_page(target);
                return;
            }
        }
    }
};

ENGINE_COMPONENT(TapPage_Top_Handler, pages, show_page);

} // namespace

} // namespace client
