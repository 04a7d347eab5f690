/*
 * Keeps the server's list of bundles and the device's record of what it has, both as JSON files,
 * and downloads what differs. `offered` gives the usable entries, `is_needed` compares one with
 * the record and the stored file, and `downloadAsset` fetches, checks, stores and records it. The
 * files are the shared state: an object holds what they contained when it was built, so one built
 * earlier does not see later records.
 */
#include "client/core/net/bundle_lists.h"

#include <algorithm>

#include "client/core/net/api.h"
#include "client/core/net/fetch.h"
#include "client/core/net/file_downloader.h"
#include "client/core/state/asset_bundle_handler.h"
#include "protocol/json.h"
#include "support/crypto.h"
#include "support/files.h"
#include "support/log.h"

namespace client {

namespace {

constexpr const char* device_list = "AssetBundleVerions_Client.json";
constexpr const char* server_list = "AssetBundleVerions_Server.json";

// A missing file is parsed as empty text, so it gives nothing, just like a malformed one.
std::optional<protocol::Updatedata> read_list(const char* file) {
    const auto root =
        protocol::from_json<protocol::RootObject>(support::read_file(asset_folder() / file).value_or(""));
    return root ? std::optional(root->data.updatedata) : std::nullopt;
}

// Turns a failed write into false, so that callers can go on or warn the player instead of being
// ended by an exception.
bool saveFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        support::write_file(file, bytes);
        support::log::debug("Saved Data to: {}", file.string());
        return true;
    } catch (const std::exception& failure) {
        support::log::warning("Failed To Save Data to: {}", file.string());
        support::log::warning("Error: {}", failure.what());
        return false;
    }
}

/// Nothing for a file that cannot be read.
std::optional<std::string> getSHA256_from_file(const std::filesystem::path& file) {
    return support::sha256_hex_of_file(file);
}

// Any folder name but "Player_Assets" selects the battle list. The result is a reference into
// `list`, so `record` changes the list itself through it.
template <class List>
auto& entries_in(List& list, std::string_view folder) {
    return folder == "Player_Assets" ? list.Player_Assets : list.Battle_Assets;
}

} // namespace

// Without a readable server list nothing is offered. A missing device list leaves the record
// empty, which makes every offered bundle needed.
BundleLists::BundleLists() : serverAssets(read_list(server_list).value_or(protocol::Updatedata())) {
    if (auto list = read_list(device_list)) {
        deviceAssets = std::move(*list);
        has_device_list_ = true;
    }
}

// Both lists are then read back from the files, so the object shows what is really stored, even
// after a failed save.
void BundleLists::store_device_list(const std::string& json) {
    saveFile(asset_folder() / device_list, json);
    *this = BundleLists();
}

bool BundleLists::store_server_list(const std::string& json) {
    const bool saved = saveFile(asset_folder() / server_list, json);
    *this = BundleLists();
    return saved;
}

std::vector<ListedBundle> BundleLists::offered() const {
    std::vector<ListedBundle> all;
    for (const char* folder : {"Player_Assets", "Battle_Assets"}) {
        for (const protocol::BundleEntry& entry : entries_in(serverAssets, folder)) {
            // Names become parts of paths and links, so an entry whose name does not pass is left
            // out, as is one with a negative size. Size 0 is allowed.
            if (is_bundle_name(entry.name) && entry.size >= 0) {
                all.push_back({entry, folder});
            }
        }
    }
    return all;
}

// If both folders list the same name, the one in "Player_Assets" is found, since it comes first.
std::optional<ListedBundle> BundleLists::offered(const std::string& name) const {
    const std::vector<ListedBundle> all = offered();
    const auto found = std::ranges::find(all, name, &ListedBundle::name);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

bool BundleLists::is_needed(const ListedBundle& bundle) const {
    const auto& recorded = entries_in(deviceAssets, bundle.folder);
    const auto entry = std::ranges::find(recorded, bundle.name, &protocol::BundleEntry::name);
    // Any difference counts, not only a higher number: with 5 recorded and 4 listed, the bundle is
    // fetched again.
    if (entry == recorded.end() || entry->version != bundle.version) {
        return true;
    }
    // The list must name the very file that a download stores; any other path stays needed, and is never
    // read, so that the list cannot point outside the data folder.
    const std::string stored_at =
        "AssetData/" + bundle.folder + "/" + bundle.name + std::string(Bundle::extension);
    if (bundle.pfad != stored_at || bundle_file(bundle.name) != asset_folder().parent_path() / stored_at) {
        return true;
    }
    // The costly check comes last, as it reads the whole file. A missing file has no hash, which
    // differs from any listed one, so the bundle is needed.
    if (getSHA256_from_file(bundle_file(bundle.name)) != bundle.sha256) {
        support::log::debug("hash passt nicht: {}", bundle.name);
        return true;
    }
    return false;
}

void BundleLists::record(const ListedBundle& bundle, Recording recording) {
    auto& recorded = entries_in(deviceAssets, bundle.folder);
    const auto entry = std::ranges::find(recorded, bundle.name, &protocol::BundleEntry::name);
    // A listed bundle changes only its version; a new one is known by its name and version alone.
    if (entry == recorded.end()) {
        // For a listed version 7, `as_listed` records 7. Otherwise 1 is recorded, which differs
        // from 7, so `is_needed` stays true until the bundle is recorded as listed.
        recorded.push_back(
            {.name = bundle.name, .version = recording == Recording::as_listed ? bundle.version : 1});
    } else if (recording == Recording::as_listed) {
        entry->version = bundle.version;
    } else {
        // The record is unchanged, so there is nothing to save.
        return;
    }
    protocol::RootObject root;
    root.data.updatedata = deviceAssets;
    saveFile(asset_folder() / device_list, protocol::to_json(root));
}

// The bundle is taken by value because the coroutine goes on after the caller's argument may be
// gone. Failures are not repeated here, unlike in `ApiRequest`; the caller gets false.
Task<bool> BundleLists::downloadAsset(ListedBundle bundle,
                                      std::function<void(const platform::HttpProgress&)> on_progress,
                                      Recording recording) {
    const std::string link =
        fill(ApiLinks::GetUpdate, {{"ASSET_TYPE", bundle.folder}, {"ASSET_NAME", bundle.name}});
    const platform::HttpRequest request{.url = Api::GetInstance().url_of(link)};
    const platform::HttpResponse response = co_await fetch(request, on_progress);
    // Checked before anything is written, so a damaged download never replaces the file already
    // stored.
    if (!response.ok() || support::sha256_hex(response.body) != bundle.sha256) {
        support::log::warning("Error while Downloading Data: {} {}", bundle.name,
                              response.ok() ? "hash passt nicht" : response.error);
        // In place of the bundle the server may have sent word of maintenance or a lock.
        const auto root = protocol::from_json<protocol::RootObject>(response.body);
        if (root && !root->data.error.info.empty()) {
            Api::GetInstance().gate(Reply(*root), false);
        }
        co_return false;
    }
    // The file is stored before it is recorded. If the run ends in between, the old version is
    // still on record and the bundle is fetched again.
    if (!saveFile(bundle_file(bundle.name), response.body)) {
        warn_of_full_storage(bundle.size);
        co_return false;
    }
    bundles().release(bundle.name);
    // A fresh object reads the record as it is now, so entries that other downloads wrote during
    // the wait are not lost.
    BundleLists().record(bundle, recording);
    co_return true;
}

} // namespace client
