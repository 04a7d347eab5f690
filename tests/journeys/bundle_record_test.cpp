#include <gmock/gmock.h>

#include <ranges>

#include "journeys/story_lists.h"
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

/// A mission's dialogue brings every listed story bundle whose name holds the mission's, "story_10200" also
/// "story_102001"; one that the device's list lacks joins it with version 1, whatever the server's version.
TEST(BundleRecord, AMissionsDialogueBringsEveryStoryBundleThatHoldsItsName) {
    Player player;
    player.with_account();
    const std::filesystem::path assets = player.folder.path() / "AssetData";
    const std::string bytes = support::read_file(assets / "Battle_Assets" / "story_10200.bundle").value();
    player.network.edit_reply(
        "checkUpdates",
        [](protocol::RootObject& root) {
            protocol::BattleAsset other = entry(root.data.updatedata, "story_10200");
            other.name = "story_102001";
            other.version = 4;
            other.need = false;
            other.pfad = "AssetData/Battle_Assets/story_102001.bundle";
            root.data.updatedata.Battle_Assets.push_back(other);
        },
        3);
    player.start_at("StoryMissionen");
    const int fetched = player.network.count("getUpdate");
    player.network.spoil("getUpdate", [&](platform::HttpResponse& response) {
        response.status = 200;
        response.body = bytes;
    });
    player.tap("btn_down");
    player.tap(cell(player, "scroller_StoryPlayer", 1)["btn_chapter"]);
    player.tap("btn_read");
    player.wait_for_scene("StoryController");
    ASSERT_EQ(player.network.count("getUpdate"), fetched + 1);
    const auto download = std::ranges::find(player.network.sent | std::views::reverse, "getUpdate",
                                            &TestNetwork::Sent::endpoint);
    EXPECT_THAT(download->request.url, ::testing::HasSubstr("/getUpdate/Battle_Assets/story_102001/"));
    EXPECT_TRUE(std::filesystem::exists(assets / "Battle_Assets" / "story_102001.bundle"));
    protocol::Updatedata device = read_list(assets / "AssetBundleVerions_Client.json");
    EXPECT_EQ(entry(device, "story_102001").version, 1);
}
