/*
 * Tells devices which asset bundles exist and sends them the files. The list is read once at
 * startup and shared by the handlers, while a bundle's bytes are read from the content folder for
 * each download.
 */
#include "server/core/call.h"
#include "server/options.h"
#include "support/files.h"

#include <algorithm>

namespace server {
namespace {

/// The packer's list of bundles, and their files.
class Bundles {
public:
    // The path is built from the member, since the parameter has already been moved from. A file
    // that cannot be read and one that cannot be parsed both end in the exception below.
    explicit Bundles(std::filesystem::path content_dir) : content_dir_(std::move(content_dir)) {
        const std::filesystem::path file = content_dir_ / "bundles.json";
        auto list = protocol::from_json<protocol::Updatedata>(support::read_file(file).value_or(""));
        if (!list) {
            throw std::runtime_error("cannot read the bundle list " + file.string());
        }
        list_ = std::move(*list);
    }

    const protocol::Updatedata& list() const { return list_; }

    /// Only a listed name ever becomes part of a path.
    HttpResponse download(const std::string& type, const std::string& name) const {
        const auto& entries = type == "Player_Assets" ? list_.Player_Assets : list_.Battle_Assets;
        // The line above picks the battle list for every type but "Player_Assets", so the type
        // itself is checked here before it becomes a folder name.
        const bool listed = (type == "Player_Assets" || type == "Battle_Assets") &&
                            std::ranges::find(entries, name, &protocol::BundleEntry::name) != entries.end();
        std::optional<std::string> bytes =
            listed ? support::read_file(content_dir_ / type / (name + ".bundle")) : std::nullopt;
        if (!bytes) {
            return plain_text(404, "There is no such bundle.\n");
        }
        return {.content_type = "application/zip", .body = std::move(*bytes)};
    }

private:
    std::filesystem::path content_dir_;
    protocol::Updatedata list_;
};

// Reading the file outside the transaction keeps a slow disk from prolonging it. The bytes go into
// the raw reply once the transaction has resumed.
void download(Call& call, const Bundles& bundles) {
    const std::string type = call.text("ASSET_TYPE");
    const std::string name = call.text("ASSET_NAME");
    HttpResponse response;
    call.outside_transaction([&] { response = bundles.download(type, name); });
    call.raw_reply = std::move(response);
}

} // namespace

void add_bundles(Features& features, const Options& options) {
    // The handlers share ownership, so the list lives as long as the last of them.
    const auto bundles = std::make_shared<const Bundles>(options.content_dir);
    features.on(ApiLinks::CheckUpdates, [bundles](Call& call) { call.reply.updatedata = bundles->list(); });
    // A new device has no bundles, so its list starts empty.
    features.on(ApiLinks::GetCleanUpdateJson, [](Call& call) { call.reply.updatedata = {}; });
    features.on(ApiLinks::GetUpdate, [bundles](Call& call) { download(call, *bundles); }).is_download = true;
}

} // namespace server
