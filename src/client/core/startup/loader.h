#pragma once

#include "client/core/net/bundle_lists.h"
#include "client/core/screen.h"

namespace client {

/// The loader scene: brings the bundles up to date, loads the profile and waits for the tap that starts the
/// game.
class GameStart_Loading : public Component {
public:
    void start_game();

    Object StartPANEL;

private:
    void on_start() override;

    Routine UpdateCheckProzess();
    Routine InitUser();
};

} // namespace client
