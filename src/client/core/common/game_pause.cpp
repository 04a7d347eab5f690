#include "client/core/game.h"
#include "client/core/net/api.h"
#include "client/core/state/battle_load.h"
#include "client/core/state/user_state.h"
#include "support/log.h"

namespace client {

namespace {

/// Covers the screen after the back key and while the window is in the background. It stops no clock.
class Common_GamePause : public Component {
public:
    void TouchBlockPause() {
        support::log::debug("PauseExitPress");
        pause_ended();
    }
    void QuitGame() { game().quit(); }

    Object PauseCanvas;

private:
    void on_frame() override {
        if (world().key_pressed(Key::escape)) {
            paused_ = true;
            PauseCanvas.show();
        }
    }

    void on_focus(bool focused) override {
        if (!focused) {
            paused_ = true;
            PauseCanvas.show();
        } else {
            pause_ended();
        }
    }

    void pause_ended() {
        PauseCanvas.hide();
        if (!std::exchange(paused_, false)) {
            return;
        }
        // Back in an online match on the player's own turn, the board takes taps again, on either board.
        const std::string& scene = world().scene_name();
        if ((scene == "Tavrinel3D" || scene == "Tavrinel") && battle_load().online() &&
            std::to_string(Api::GetInstance().getObject()->online.online_turn) == user().id()) {
            if (const Object block = world().find("touchBlockScreen")) {
                block.hide();
            }
        }
    }

    bool paused_ = false;
};

ENGINE_COMPONENT(Common_GamePause, PauseCanvas, TouchBlockPause, QuitGame);

} // namespace

} // namespace client
