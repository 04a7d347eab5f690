/*
 * Holds failed requests until the player asks for another attempt, and counts the covers that
 * block the screen meanwhile. One press raises `retries_`, which releases every routine waiting in
 * `repeate_Request_INFO`.
 */
#include "client/core/net/api_repeat.h"

namespace client {

Common_ApiRepeat::Cover::Cover(Ref<Common_ApiRepeat> owner) : owner_(std::move(owner)) {
    if (owner_) {
        ++owner_->covers_;
        owner_->RequestCover.show();
    }
}

Common_ApiRepeat::Cover::~Cover() {
    // With two requests under way the count goes from 2 to 1 and the cover stays; only the last
    // one hides it.
    if (owner_ && --owner_->covers_ == 0 && owner_->RequestCover) {
        owner_->RequestCover.hide();
    }
}

Routine Common_ApiRepeat::repeate_Request_INFO(std::string endpoint) {
    RepeateWindow.show();
    // Counted, because the first request to fail anew reopens the window before the others have looked.
    const int before = retries_;
    co_await wait_until([&] { return retries_ != before; });
    if (const float seconds = lead_in ? lead_in(endpoint) : 0; seconds > 0) {
        co_await wait_seconds(seconds);
    }
}

void Common_ApiRepeat::start_request_again() {
    RepeateWindow.hide();
    ++retries_;
}

// Only quits; starting again is left to the player.
void Common_ApiRepeat::restart_game() {
    game().quit();
}

void Common_API_ERROR::API_REQUEST_AGAIN() const {
    const Object row = object().parent();
    // A button without both parents does nothing.
    if (const Object window = row ? row.parent() : Object()) {
        window.hide();
    }
}

void Common_API_ERROR::GAME_QUIT() const {
    game().quit();
}

ENGINE_COMPONENT(Common_ApiRepeat, RepeateWindow, RequestCover, start_request_again, restart_game);
ENGINE_COMPONENT(Common_API_ERROR, API_REQUEST_AGAIN, GAME_QUIT);

} // namespace client
