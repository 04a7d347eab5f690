#include "client/core/net/file_downloader.h"

#include "client/core/net/bundle_lists.h"
#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/texts.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace client {

namespace {

constexpr int attempts = 3;
constexpr int text_download_failed = 1102;

} // namespace

GameFileDownloader& downloader() {
    return world().find_tagged("FileDownloader").at(0).get<GameFileDownloader>();
}

std::string download_failure_text() {
    return tr(text_download_failed);
}

namespace {

void show_storage_warning(const std::string& needed) {
    const Object panel = nearest_object(scripts(), "Overlays/NoFreeSpace");
    panel["txt_info_3"].set_text(fmt::format("{} MB", game().device.free_storage_mb()));
    panel["txt_info_4"].set_text(needed + " MB");
    panel.show();
}

/// A bundle's own warning gives its size in MiB as it is, fraction and all: "2.25 MB".
bool warn_of_low_storage_for(const ListedBundle& bundle) {
    const double mib = static_cast<double>(bundle.size) / 1024 / 1024;
    if (mib <= static_cast<double>(game().device.free_storage_mb())) {
        return false;
    }
    show_storage_warning(fmt::format("{}", mib));
    return true;
}

} // namespace

bool warn_of_low_storage(std::int64_t bytes) {
    const std::int64_t whole_mib = bytes >> 20;
    if (whole_mib <= game().device.free_storage_mb()) {
        return false;
    }
    show_storage_warning(std::to_string(whole_mib));
    return true;
}

void warn_of_full_storage(std::int64_t bytes) {
    show_storage_warning(std::to_string(std::max<std::int64_t>(bytes >> 20, 1)));
}

void GameFileDownloader::on_late_frame() {
    const bool was_unsaved = std::exchange(preferences_unsaved_, game().preferences.unsaved());
    if (preferences_unsaved_ && !was_unsaved) {
        warn_of_full_storage(0);
    }
}

Task<bool> GameFileDownloader::download_Player(int card_id) {
    if (bundles().LoadAssetBundle(card_bundle(card_id))) {
        co_return true;
    }
    co_return co_await bring_up_to_date(card_bundle(card_id), true);
}

Task<bool> GameFileDownloader::check_story_with_id(int mission_id) {
    const std::string name = story_bundle(mission_id);
    const BundleLists lists;
    // Every dialogue whose name holds the mission's: the mission 10 brings those of the missions 100 to 109 too.
    std::vector<ListedBundle> matching = lists.offered();
    std::erase_if(matching, [&](const ListedBundle& bundle) {
        return bundle.folder != "Battle_Assets" || bundle.name.find(name) == std::string::npos;
    });
    // The room is looked at first, also for a dialogue that is on the device already.
    if (!matching.empty() && warn_of_low_storage_for(matching.front())) {
        co_await wait_seconds(1);
    }
    std::optional<bool> own;
    for (const ListedBundle& bundle : matching) {
        if (lists.is_needed(bundle)) {
            const bool saved = co_await download(bundle, BundleLists::Recording::new_as_first_version);
            if (bundle.name == name) {
                own = saved;
            }
        }
    }
    co_return own.value_or(bool(bundles().LoadAssetBundle(name)));
}

Task<bool> GameFileDownloader::bring_up_to_date(std::string name, bool look_at_room) {
    const BundleLists lists;
    const std::optional<ListedBundle> bundle = lists.offered(name);
    if (!bundle || !lists.is_needed(*bundle)) {
        co_return bool(bundles().LoadAssetBundle(name));
    }
    if (look_at_room && warn_of_low_storage_for(*bundle)) {
        co_await wait_seconds(1);
    }
    co_return co_await download(*bundle, BundleLists::Recording::as_listed);
}

Task<bool> GameFileDownloader::download(ListedBundle bundle, BundleLists::Recording recording) {
    for (int attempt = 1;; ++attempt) {
        const bool saved = co_await BundleLists::downloadAsset(bundle, {}, recording);
        if (saved || attempt == attempts) {
            co_return saved;
        }
        co_await wait_seconds(0.5f);
    }
}

ENGINE_COMPONENT(GameFileDownloader);

} // namespace client
