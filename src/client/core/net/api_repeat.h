#pragma once

#include "client/core/game.h"

namespace client {

/// The retry window, and the cover that keeps the screen still while a request is under way.
class Common_ApiRepeat : public Component {
public:
    /// Keeps the screen covered while it lives.
    class Cover {
    public:
        /// An empty handle covers nothing.
        explicit Cover(Ref<Common_ApiRepeat> owner);
        Cover(const Cover&) = delete;
        ~Cover();

    private:
        Ref<Common_ApiRepeat> owner_;
    };

    /// Shows the window and waits until the player wants to try again, and then as long as the routine of
    /// the scene that owns the endpoint waits before it sends.
    Routine repeate_Request_INFO(std::string endpoint);

    void start_request_again();
    void restart_game();

    Object RepeateWindow, RequestCover;
    /// How long the scene's routine that sends an endpoint waits before it sends; none when it is not set.
    std::function<float(std::string_view endpoint)> lead_in;

private:
    int covers_ = 0;
    int retries_ = 0;
};

/// The buttons of a plain error window, which a scene may lay out: the component sits on each button, two
/// levels below the window.
class Common_API_ERROR : public Component {
public:
    /// Closes the window.
    void API_REQUEST_AGAIN() const;
    void GAME_QUIT() const;
};

} // namespace client
