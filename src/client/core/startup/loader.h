#pragma once

#include "client/core/net/bundle_lists.h"
#include "client/core/screen.h"

namespace client {

/// The loader scene: brings the bundles up to date, loads the profile and waits for the tap that starts the
/// game.
class GameStart_Loading : public Component {
public:
    // The answers of the download dialog.
    Routine startDownload() { return startUpdateProzess(needed_); }
    Routine startDownloadComplete() { return startUpdateProzess(missing_); }
    void stopUpdateAndQuit() const { game().quit(); }

    Routine start_game();

    Object StartPANEL, LoadingPanel, DownloadSize, serverErrorInfo, LoadError;
    Object downloadProcessInfoWindow, status_all, status_val, status_file;
    Object downloadTutorialEntertainment;

private:
    using Bundles = std::vector<ListedBundle>;

    void on_start() override;

    Routine UpdateCheckProzess();
    /// The text of a bundle list. Nothing when it could not be had, or when it sends the player to a gate;
    /// with `versions` an outdated game does so too.
    Task<std::optional<std::string>> fetch_list(std::string link, bool versions);
    Routine CalcFileDownloadSize();
    Routine startUpdateProzess(Bundles pass);
    Routine InitUser();
    void give_up(const std::string& reason);

    Routine LoadingTimer();

    /// What the last check found missing or outdated, and the part of it that play needs.
    Bundles missing_, needed_;
    /// Passes in a row after which something was still needed.
    int failed_passes_ = 0;
};

/// "1023 B", "1.5 KB", "20 MB".
std::string format_size(std::int64_t bytes);

} // namespace client
