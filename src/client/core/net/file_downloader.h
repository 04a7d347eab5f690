#pragma once

#include "client/core/game.h"

namespace client {

/// Fetches card and story bundles when a screen first needs them. It outlives scene loads.
/// Each operation makes a few attempts, and gives false when the bundle is still not there.
class GameFileDownloader : public Component {
public:
    /// Ends without waiting a frame when the card's bundle is on the device.
    Task<bool> download_Player(int card_id);
    /// Also replaces a story bundle that is outdated or damaged.
    Task<bool> check_story_with_id(int mission_id);

private:
    Task<bool> bring_up_to_date(std::string name);
};

GameFileDownloader& downloader();

/// What to tell the player when one of them has failed.
std::string download_failure_text();

/// Shows the scene's storage warning when `bytes` will not fit, and says whether it did.
bool warn_of_low_storage(std::int64_t bytes);

} // namespace client
