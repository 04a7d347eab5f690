#include "client/core/startup/loader.h"

#include <numeric>

#include "client/core/net/fetch.h"
#include "client/core/net/file_downloader.h"
#include "platform/device.h"
#include "protocol/json.h"
#include "support/log.h"

namespace client {

namespace {

/// Less than this is fetched without asking.
constexpr std::int64_t small_download = 5 << 20;
constexpr int download_passes = 3;
constexpr int first_battle = 101;

/// How much of the content tables each frame reads, in the measure of `tables::TableLoader`.
constexpr std::size_t table_bytes_per_frame = 128 << 10;

std::int64_t size_of(const std::vector<ListedBundle>& bundles) {
    return std::accumulate(bundles.begin(), bundles.end(), std::int64_t(0),
                           [](std::int64_t sum, const ListedBundle& bundle) { return sum + bundle.size; });
}

} // namespace

std::string format_size(std::int64_t bytes) {
    constexpr const char* units[] = {"B", "KB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    size_t unit = 0;
    for (; value >= 1024 && unit + 1 < std::size(units); ++unit) {
        value /= 1024;
    }
    return fmt::format("{} {}", std::round(value * 100) / 100, units[unit]);
}

void GameStart_Loading::on_start() {
    game().device.keep_awake(true);
    run(UpdateCheckProzess());
    run(LoadingTimer());
}

Routine GameStart_Loading::UpdateCheckProzess() {
    co_await wait_seconds(1);
    BundleLists lists;
    if (!lists.has_device_list()) {
        const std::optional<std::string> clean_list =
            co_await fetch_list(fill(ApiLinks::GetCleanUpdateJson), false);
        if (!clean_list) {
            // Without a list of its own the device has nothing to compare: it plays with what it has, and
            // the next start asks again.
            user().CompleteDownloadGame = false;
            co_await InitUser();
            co_return;
        }
        lists.store_device_list(*clean_list);
    }
    const std::optional<std::string> server_list = co_await fetch_list(fill(ApiLinks::CheckUpdates), true);
    // Without the list, or room for it, the game goes on with the bundles that it has.
    const bool stored = server_list && lists.store_server_list(*server_list);
    if (!stored) {
        if (server_list) {
            warn_of_full_storage(std::ssize(*server_list));
        }
        serverErrorInfo.show();
        // Without a list there is nothing to download, and so no complete download either.
        user().CompleteDownloadGame = false;
        co_await InitUser();
        co_return;
    }
    co_await CalcFileDownloadSize();
}

Task<std::optional<std::string>> GameStart_Loading::fetch_list(std::string link, bool versions) {
    const platform::HttpRequest request{.url = Api::GetInstance().url_of(link)};
    const platform::HttpResponse response = co_await fetch(request);
    const auto root = protocol::from_json<protocol::RootObject>(response.body);
    if (!response.ok() || !root) {
        support::log::warning("Error while Downloading Data: {}", response.error);
        co_return std::nullopt;
    }
    // A list is no reply of the game's client: it brings no new day, and it does not become the last reply.
    // One that names no versions, or that is refused, is still a list: it is checked and kept as it came.
    if (!Api::GetInstance().gate(Reply(*root), versions)) {
        // The scene ends with this frame, and this routine with it.
        co_await next_frame();
    }
    co_return response.body;
}

Routine GameStart_Loading::CalcFileDownloadSize() {
    const BundleLists lists;
    missing_ = lists.offered();
    std::erase_if(missing_, [&](const ListedBundle& bundle) { return !lists.is_needed(bundle); });
    needed_ = missing_;
    std::erase_if(needed_, [](const ListedBundle& bundle) { return !bundle.need; });
    // The sizes decide, as the list gives them.
    const std::int64_t needed = size_of(needed_), complete = size_of(missing_);
    bool& asked_complete = user().CompleteDownloadGame;
    asked_complete &= complete > 0;
    warn_of_low_storage(complete);

    if (!asked_complete && needed == 0) {
        co_await InitUser();
        co_return;
    }
    DownloadSize["txt_size_need"].set_text(format_size(needed));
    DownloadSize["txt_size_complete"].set_text(format_size(complete));
    // With the complete download asked for, the needed files come first, and then the dialog.
    if (needed < small_download && (!asked_complete || needed > 0)) {
        co_await startDownload();
    } else {
        DownloadSize.show();
    }
}

Routine GameStart_Loading::startUpdateProzess(Bundles pass) {
    // Choosing only the needed files, when none are needed, declines the complete download.
    user().CompleteDownloadGame &= !pass.empty();
    DownloadSize.hide();
    co_await wait_seconds(0.5f);
    downloadTutorialEntertainment.show();
    downloadProcessInfoWindow.show();
    const Ref<Slider> slider = downloadProcessInfoWindow["Slider"].get<Slider>();
    slider->set_max(static_cast<float>(size_of(pass)));
    const auto files = std::ssize(pass);
    std::int64_t files_done = 0, bytes_done = 0;
    status_file.set_text(fmt::format("{}/{}", files_done, files));
    const auto show_file = [&](const platform::HttpProgress& file) {
        slider->set_value(static_cast<float>(bytes_done + file.received_bytes));
        status_val.set_text(fmt::format("{:02.0f} %", std::min(file.fraction() / 0.9f, 1.f) * 100));
    };

    bool all_current = true;
    for (const ListedBundle& bundle : pass) {
        if (!co_await BundleLists::downloadAsset(bundle, show_file)) {
            all_current = false;
            continue;
        }
        status_val.set_text("100 %");
        bytes_done += bundle.size;
        slider->set_value(static_cast<float>(bytes_done));
        ++files_done;
        status_all.set_text(fmt::format("{} %", files_done * 100 / files));
        status_file.set_text(fmt::format("{}/{}", files_done, files));
        // A bundle that the list describes wrongly is still needed once saved: it counts as failed, so that
        // the passes end.
        all_current &= !BundleLists().is_needed(bundle);
    }
    failed_passes_ = all_current ? 0 : failed_passes_ + 1;
    if (failed_passes_ == download_passes) {
        give_up(download_failure_text());
        co_return;
    }
    // What failed is fetched again by the next pass, or offered again by the dialog.
    co_await CalcFileDownloadSize();
}

Routine GameStart_Loading::InitUser() {
    const std::string link = fill(ApiLinks::GetUserProfil);
    const Reply reply = co_await ask_server(link);
    if (!reply.accepted()) {
        give_up(reply.refusal());
        co_return;
    }
    // A frame for each slice of the tables, one to put them in place of the old ones, and one for the
    // profile, so that none of them takes long.
    try {
        tables::TableLoader tables = GameStart_UserInit::table_loader();
        while (!tables.done()) {
            tables.read(table_bytes_per_frame);
            co_await next_frame();
        }
        user().use_tables(tables.take());
        co_await next_frame();
        user().initUserprofil(reply);
    } catch (const std::exception& failure) {
        support::log::warning("cannot load the content tables: {}", failure.what());
        give_up(download_failure_text());
        co_return;
    }
    game().device.keep_awake(false);
    downloadProcessInfoWindow.hide();
    downloadTutorialEntertainment.hide();
    sibling<Common_LanguageSetter>().fill_labels();
    StartPANEL.show();
}

void GameStart_Loading::give_up(const std::string& reason) {
    LoadError["Text_info"].set_text(reason);
    LoadError.show();
}

Routine GameStart_Loading::start_game() {
    play_sound(bundles().LoadAssetBundle("runtime_assets").sound("clicksound.wav"));
    // The hub brings its own music once it stands.
    background_music().stop();
    // A new account's first battle, as often as the loader is passed in this run of the game.
    if (user().Tutorial_game_after_install) {
        battle_load().save_missiondetails(first_battle, "normal");
        scenes().Jump_To_Battle_Scene();
        co_return;
    }
    co_await wait_seconds(0.1f);
    if (battle_load().AktiveBattle) {
        scenes().Jump_To_Battle_Scene();
    } else {
        scenes().Jump_To_MainScreen_Scene();
    }
}

Routine GameStart_Loading::LoadingTimer() {
    // It goes at its first tick after the start panel has come.
    for (int points = 0; !StartPANEL.shown(); points = (points + 1) % 4) {
        LoadingPanel["Text"].set_text("Loading" + std::string(points, '.'));
        co_await wait_seconds(0.5f);
    }
    LoadingPanel.hide();
}

ENGINE_COMPONENT(GameStart_Loading, StartPANEL, LoadingPanel, DownloadSize, serverErrorInfo, LoadError,
                 downloadProcessInfoWindow, status_all, status_val, status_file,
                 downloadTutorialEntertainment, startDownload, startDownloadComplete, stopUpdateAndQuit,
                 start_game);

} // namespace client
