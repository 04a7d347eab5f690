#include "client/core/game.h"

namespace client {

namespace {

/// Covers the screen after the back key and while the window is in the background. It stops no clock.
class Common_GamePause : public Component {
public:
    void TouchBlockPause() { PauseCanvas.hide(); }
    void QuitGame() { game().quit(); }

    Object PauseCanvas;

private:
    void on_frame() override {
        if (world().key_pressed(Key::escape)) {
            PauseCanvas.show();
        }
    }

    void on_focus(bool focused) override { PauseCanvas.set_active(!focused); }
};

ENGINE_COMPONENT(Common_GamePause, PauseCanvas, TouchBlockPause, QuitGame);

} // namespace

} // namespace client
