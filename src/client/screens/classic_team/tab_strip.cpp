#include "client/core/screen.h"

namespace client {

namespace {

/// A strip of tabs. Its child "TabPage_x" stands for the page "Tab_x".
class TapPage_Top_Handler : public Component {
public:
    void show_page(const Object& pressed) const {
        for (const Object& tab : object().children()) {
            tab["Focus"].set_active(tab == pressed);
            pages[support::replace_all(tab.name(), "TabPage", "Tab")].set_active(tab == pressed);
        }
    }

    Object pages;
};

ENGINE_COMPONENT(TapPage_Top_Handler, pages, show_page);

} // namespace

} // namespace client
