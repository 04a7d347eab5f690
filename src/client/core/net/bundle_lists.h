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

    /// Fetches, checks, saves and records one bundle. False when any of that fails, which changes nothing.
    static Task<bool> downloadAsset(ListedBundle bundle,
                                    std::function<void(const platform::HttpProgress&)> on_progress = {});

private:
    void record(const ListedBundle& bundle);

    protocol::Updatedata deviceAssets, serverAssets;
    bool has_device_list_ = false;
};

} // namespace client
