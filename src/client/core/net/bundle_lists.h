#pragma once

#include "client/core/game.h"
#include "platform/http_client.h"
#include "protocol/updatedata.h"

namespace client {

/// A bundle that the server offers.
struct ListedBundle : protocol::BundleEntry {
    /// "Player_Assets" or "Battle_Assets".
    std::string folder;
};

/// The server's list of bundles and the device's record of what it has downloaded, as their files hold them.
class BundleLists {
public:
    /// A file that is missing or unreadable counts as an empty list.
    BundleLists();

    bool has_device_list() const { return has_device_list_; }
    /// Both store a list as the server sent it; the server's says whether the disk took it.
    void store_device_list(const std::string& json);
    bool store_server_list(const std::string& json);

    /// Card bundles first. Entries whose names could lead out of the data folder are left out.
    std::vector<ListedBundle> offered() const;
    std::optional<ListedBundle> offered(const std::string& name) const;

    /// True unless the device has recorded this version and its file has this checksum.
    bool is_needed(const ListedBundle& bundle) const;

    /// How a download enters the device's list.
    enum class Recording {
        /// With the server's version, in the entry of its name or in a new one.
        as_listed,
        /// A dialogue fetched for a mission: a bundle that the list lacks joins it with version 1, which the
        /// loader's next pass sets right; one that it holds keeps its version.
        new_as_first_version,
    };

    /// Fetches, checks, saves and records one bundle. False when any of that fails, which changes nothing.
    static Task<bool> downloadAsset(ListedBundle bundle,
                                    std::function<void(const platform::HttpProgress&)> on_progress = {},
                                    Recording recording = Recording::as_listed);

private:
    void record(const ListedBundle& bundle, Recording recording);

    protocol::Updatedata deviceAssets, serverAssets;
    bool has_device_list_ = false;
};

} // namespace client
