#include <gmock/gmock.h>

#include "journeys/harness/player.h"
#include "protocol/json.h"
#include "support/files.h"

using namespace journey;

namespace {

protocol::Updatedata read_list(const std::filesystem::path& file) {
    return protocol::from_json<protocol::RootObject>(support::read_file(file).value())
        .value()
        .data.updatedata;
}

protocol::BattleAsset& entry(protocol::Updatedata& list, const std::string& name) {
    return *std::ranges::find(list.Battle_Assets, name, &protocol::BattleAsset::name);
}

} // namespace

/// A download changes nothing in the device's list but the version of its own entry, and a bundle that the
/// list did not know joins it at the end with its name and version; the next start finds both current.
TEST(BundleRecord, ADownloadSetsOnlyItsVersionAndANewBundleJoinsByNameAndVersion) {
    Player player;
    player.with_account();
    const std::filesystem::path file = player.folder.path() / "AssetData" / "AssetBundleVerions_Client.json";
    protocol::Updatedata expected = read_list(file);
    const int animations = entry(expected, "ui_animations").version;
    std::erase_if(expected.Battle_Assets, [](const auto& bundle) { return bundle.name == "ui_animations"; });
    protocol::RootObject device;
    device.data.updatedata = expected;
    support::write_file(file, protocol::to_json(device));
    player.network.edit_reply(
        "checkUpdates",
        [](protocol::RootObject& root) { ++entry(root.data.updatedata, "chess_icons").version; }, 2);

    player.launch();
    player.wait_for("StartPANEL");
    EXPECT_EQ(player.network.count("getUpdate"), 2);
    ++entry(expected, "chess_icons").version;
    expected.Battle_Assets.push_back({.name = "ui_animations", .version = animations});
    EXPECT_EQ(read_list(file), expected);

    player.launch();
    player.wait_for("StartPANEL");
    EXPECT_EQ(player.network.count("getUpdate"), 2);
}

/// Names are compared letter for letter, case and all: an entry that differs only in case is not the bundle's,
/// and stays beside the new one.
TEST(BundleRecord, AnEntryWhoseNameDiffersInCaseIsAnotherBundle) {
    Player player;
    player.with_account();
    const std::filesystem::path file = player.folder.path() / "AssetData" / "AssetBundleVerions_Client.json";
    protocol::Updatedata expected = read_list(file);
    const int animations = entry(expected, "ui_animations").version;
    entry(expected, "ui_animations").name = "Ui_animations";
    protocol::RootObject device;
    device.data.updatedata = expected;
    support::write_file(file, protocol::to_json(device));

    player.launch();
    player.wait_for("StartPANEL");
    EXPECT_EQ(player.network.count("getUpdate"), 1);
    expected.Battle_Assets.push_back({.name = "ui_animations", .version = animations});
    EXPECT_EQ(read_list(file), expected);
}
