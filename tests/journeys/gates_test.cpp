#include <gmock/gmock.h>

#include "journeys/harness/page_view.h"
#include "support/build_info.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(Gates, MaintenanceALockAndAnOldVersionEachStopTheGameInThePlayersLanguage) {
    Player player;
    player.with_account().preferences.set_text("Language", "fr");
    player.server.set_maintenance(true);
    player.launch();
    player.wait_for_scene("Service");
    EXPECT_THAT(player.text_of("desc"), HasSubstr("maintenance"));
    player.shot();
    player.tap("status");
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#fr"));
    close_page_view(player);
    // A device of the test build is let in, but the maintenance screen tells it of the release.
    player.network.edit_reply("checkUpdates", [](protocol::RootObject& root) {
        root.service.game_version_test = std::exchange(root.service.game_version, "99.0");
    });
    player.launch();
    player.wait_for_scene("Service");
    EXPECT_THAT(player.text_of("desc"), HasSubstr("nouvelle version"));
    player.server.set_maintenance(false);

    player.device.version = "0.0.1";
    player.launch();
    player.wait_for_scene("Service");
    EXPECT_THAT(player.text_of("desc"), HasSubstr("nouvelle version"));

    player.device.version = support::game_version();
    player.server.set_locked(player.credentials.user_id, true);
    player.launch();
    player.wait_for_scene("Banned");
    player.shot();
    // The mail names the language that the device has stored, not the one the screen speaks.
    player.preferences.set_text("Language", "it");
    player.tap("status");
    EXPECT_THAT(player.links.opened.back(), HasSubstr("subject=Xarn%20Support%3A%20USER%20BAN"));
    EXPECT_THAT(player.links.opened.back(), HasSubstr("%0D%0ALANGUAGE%3A%20it%0D%0A"));
    player.tap("close");
    EXPECT_TRUE(player.device.quit_requested());
}

/// After a reply with the server's time, one whose time cannot be read, or that says nothing of the server at
/// all, is taken without the checks; the first reply of a run has nothing to be compared with and is checked.
TEST(Gates, AReplyWithoutTheServersTimeIsTakenWithoutTheChecksUnlessItIsTheFirst) {
    const std::function<void(protocol::RootObject&)> spoilt[] = {
        [](protocol::RootObject& root) {
            root.service.game_time.clear();
            root.service.game_version = root.service.game_version_test = "0.0.1";
        },
        [](protocol::RootObject& root) { root.service = {}; }};
    // The bundle lists are no replies of the client, so the profile's reply is the first; the hub's follows.
    for (const auto& edit : spoilt) {
        Player player;
        player.with_account();
        player.network.edit_reply("getHomescreenNewsInfo", edit);
        player.start_at_hub();
        player.wait(1);
        EXPECT_EQ(world().scene_name(), "MainScreen");
        EXPECT_FALSE(player.sees("RepeateWindow"));
    }

    Player player;
    player.launch();
    player.network.edit_reply("createPlayer", [](protocol::RootObject& root) {
        root.service.game_time.clear();
        root.data.Authentication = "denied";
        root.data.error.info = "LOCKED";
    });
    player.type("InputField_PlayerName", "Firstly");
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    player.tap("btn_create");
    player.wait_for_scene("Banned");
}

TEST(Gates, ANewDayOnTheServerReloadsTheGameOnce) {
    Player player;
    player.start_at("Settings");
    player.pass_time(24h);
    player.tap("btn_back");
    player.wait_for_scene("GameStart_Loading");
    player.tap("StartPANEL");
    player.wait_for_scene("MainScreen");
    EXPECT_EQ(player.network.count("getUserProfil"), 2);
}

/// The bundle lists are plain downloads: a new day that the server's list already shows waits for the
/// profile's reply, which brings the loader back once.
TEST(Gates, ANewDayIsTakenFromTheProfileNotFromTheBundleLists) {
    Player player;
    player.start_at_hub();
    const int lists = player.network.count("checkUpdates"), profiles = player.network.count("getUserProfil");
    player.pass_time(24h);
    // As after a change of language.
    world().load_scene("GameStart_Loading");
    player.frame();
    player.wait_for("StartPANEL");
    EXPECT_EQ(player.network.count("checkUpdates"), lists + 2);
    EXPECT_EQ(player.network.count("getUserProfil"), profiles + 2);
}

/// The server's bundle list is held against this game's version even when it names none, and then speaks the
/// stored language or else English; the clean list of a device without one is taken as it comes, versions or
/// not, and the bundles are measured against it.
TEST(Gates, OnlyTheServersBundleListIsHeldAgainstTheVersionAndTheCleanListIsTakenAsItComes) {
    for (const bool names_versions : {true, false}) {
        Player player;
        player.with_account();
        const std::filesystem::path device_list = player.folder.path() / "AssetData/AssetBundleVerions_Client.json";
        std::filesystem::remove(device_list);
        player.network.edit_reply("getCleanUpdateJson", [&](protocol::RootObject& root) {
            root.service = {};
            if (names_versions) {
                root.service.game_version = root.service.game_version_test = "0.9";
            }
        });
        player.launch();
        // Measured against the clean list, the bundles on the device are offered again.
        player.wait_until("the start or the dialog",
                          [&] { return player.sees("StartPANEL") || player.sees("DownloadSize"); });
        EXPECT_TRUE(std::filesystem::exists(device_list)) << names_versions;
        EXPECT_TRUE(player.sees("DownloadSize")) << names_versions;
    }

    Player player;
    player.with_account().preferences.remove("Language");
    player.network.edit_reply("checkUpdates", [](protocol::RootObject& root) { root.service = {}; });
    player.launch();
    player.wait_for_scene("Service");
    EXPECT_EQ(player.text_of("desc"),
              "A new version of the game is available. Please download the new update from your respective store.");
}

/// Only the day of the month counts: it must move forward, or to the 1st, for the game to reload. A new day
/// and maintenance in one reply end in maintenance.
TEST(Gates, ANewDayIsTheDayOfTheMonthMovingOnOrToTheFirst) {
    struct Case {
        const char *before, *after, *info, *scene;
    };
    for (const auto& [before, after, info, scene] :
         {Case{"2024-03-30 23:50:00", "2024-04-02 00:10:00", "", "MainScreen"},
          Case{"2024-04-02 00:10:00", "2024-04-03 08:00:00", "", "GameStart_Loading"},
          Case{"2024-03-31 23:59:00", "2024-04-01 00:00:10", "", "GameStart_Loading"},
          Case{"2024-01-15 12:00:00", "2024-02-15 12:00:00", "", "MainScreen"},
          Case{"2024-02-28 23:59:00", "2024-03-01 00:00:10", "SERVICE", "Service"}}) {
        SCOPED_TRACE(after);
        Player player;
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) { root.service.game_time = before; });
        player.network.edit_reply("getHomescreenNewsInfo", [&](protocol::RootObject& root) {
            root.service.game_time = after;
            root.data.error.info = info;
        });
        // The hub's first reply waits until the hub stands.
        player.network.hold("getHomescreenNewsInfo");
        player.start_at_hub();
        player.network.release("getHomescreenNewsInfo");
        player.wait(1.5f);
        EXPECT_EQ(world().scene_name(), scene);
    }
}
