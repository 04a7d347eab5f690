/*
 * Both helpers work by playing frames: the address is read only after loading has ended, and Back
 * is tapped until no page view is seen.
 */
#include "journeys/harness/page_view.h"

#include "client/screens/web/web_view.h"

namespace journey {

std::string shown_page(Player& player) {
    const Object view = player.wait_for("PageView");
    player.wait_until("the page", [&] { return !view.get<client::WebView>().loading(); });
    player.frame();
    return view.get<client::WebView>().address();
}

void close_page_view(Player& player) {
    while (player.sees("PageView")) {
        player.tap("btn_page_back");
        player.frame();
    }
}

} // namespace journey
