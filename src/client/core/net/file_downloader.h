#pragma once

#include "client/core/game.h"
#include "client/core/net/bundle_lists.h"

namespace client {

/// Fetches card and story bundles when a screen first needs them. It outlives scene loads.
/// Each operation makes a few attempts, and gives false when the bundle is still not there.
/// It also tells the player when the device refuses to save the preferences.
class GameFileDownloader : public Component {
public:
    /// Ends without waiting a frame when the card's bundle is on the device.
    Task<bool> download_Player(int card_id);
    /// Also replaces a story bundle that is outdated or damaged, with every other one whose name holds the
    /// mission's. Too little room for the first of them is told, and waited on for a second, even when it is
    /// current. True when the mission's own bundle is there.
    Task<bool> check_story_with_id(int mission_id);

private:
    void on_late_frame() override;
    Task<bool> bring_up_to_date(std::string name, bool look_at_room);
    Task<bool> download(ListedBundle bundle, BundleLists::Recording recording);

    bool preferences_unsaved_ = false;
};

GameFileDownloader& downloader();

/// What to tell the player when one of them has failed.
std::string download_failure_text();

/// Shows the scene's storage warning when the whole MiB of `bytes` are more than the free storage, and says
/// whether it did.
bool warn_of_low_storage(std::int64_t bytes);
/// Shows it in any case, after the device has refused to save that many bytes.
void warn_of_full_storage(std::int64_t bytes);

} // namespace client
