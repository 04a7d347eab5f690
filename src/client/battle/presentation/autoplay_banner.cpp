#include "client/core/common/tutorial.h"
#include "client/core/screen.h"

namespace client {

namespace {

/// The banner that says that the computer plays for the player. It comes with the press that switches
/// autoplay on and goes as a hint goes: at the next press that clicks, or with its button when autoplay ends.
/// A button that comes back, as after the quit panel, brings no banner.
class Battle_AutoplayBanner : public Component {
public:
    void raise() {
        shown_.stop();
        object().show();
        shown_ = run(stay_until_press());
    }

private:
    Routine stay_until_press() {
        // The press that raised it may have come in this very frame.
        co_await next_frame();
        co_await wait_until([&] { return button_pressed() || !object().shown(); });
        object().hide();
    }

    Running shown_;
};

ENGINE_COMPONENT(Battle_AutoplayBanner, raise);

} // namespace

} // namespace client
