/*
 * Rewrites a bundle on the device and makes the server's list agree with it, so that a test can
 * run the game on a table of its own. serve_table changes the file first and then edits the
 * checkUpdates reply; own_table supplies a text to start from.
 */
#include "journeys/harness/bundles.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "journeys/harness/player.h"
#include "packer/zip_writer.h"
#include "support/build_info.h"
#include "support/crypto.h"
#include "support/files.h"

namespace journey {

void replace_in_bundle(const std::filesystem::path& bundle, const std::string& entry, std::string bytes) {
    std::map<std::string, std::string> entries;
    {
        // The inner scope ends the old bundle's life before the same path is written.
        const engine::Bundle old = engine::Bundle::open(bundle);
        if (!old) {
            throw std::runtime_error("no bundle " + bundle.string());
        }
        for (const std::string& name : old.entries()) {
            entries[name] = old.read(name).value_or("");
        }
    }
    // Put in after the copying, so it wins over the old entry; a name the bundle lacked is added.
    entries[entry] = std::move(bytes);
    packer::write_zip(bundle, entries);
}

void serve_table(Player& player, const std::string& name, std::string text) {
    const std::filesystem::path bundle =
        player.folder.path() / "AssetData" / "Battle_Assets" / "xml_files.bundle";
    replace_in_bundle(bundle, name + ".xml", std::move(text));
    const std::string hash = support::sha256_hex_of_file(bundle).value();
    // The hash is captured by value, as the edit runs on replies that come after this function has
    // returned.
    player.network.edit_reply("checkUpdates", [hash](protocol::RootObject& root) {
        std::vector<protocol::BattleAsset>& listed = root.data.updatedata.Battle_Assets;
        const auto tables = std::ranges::find(listed, "xml_files", &protocol::BattleAsset::name);
        if (tables == listed.end()) {
            throw std::runtime_error("the server lists no xml_files");
        }
        tables->sha256 = hash;
    });
}

std::string own_table(const std::string& name) {
    return support::read_file(support::content_folder() / "tables" / (name + ".xml")).value();
}

} // namespace journey
