#include <gmock/gmock.h>

#include "client/core/state/user_state.h"
#include "journeys/harness/player.h"
#include "protocol/json.h"
#include "support/files.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

std::filesystem::path device_file(const Player& player, const std::string& path) {
    return player.folder.path() / "AssetData" / path;
}

/// The device's list, which holds what the server lists.
protocol::Updatedata device_list(const Player& player) {
    return protocol::from_json<protocol::RootObject>(
               support::read_file(device_file(player, "AssetBundleVerions_Client.json")).value())
        .value()
        .data.updatedata;
}

/// Each text that a label shows in turn, while it is shown.
struct Texts {
    std::vector<std::string> seen;

    void note(Player& player, const std::string& name) {
        const Object label = player.find(name);
        if (label && (seen.empty() || seen.back() != label.text())) {
            seen.push_back(label.text());
        }
    }
};

} // namespace

/// Each pass counts its own files, and what failed in one is checked and fetched again by the next.
TEST(LoaderPasses, APassCountsItsOwnFilesAndTheNextOneFetchesWhatFailed) {
    Player player;
    player.with_account();
    std::vector<std::string> removed;
    for (const protocol::BattleAsset& bundle : device_list(player).Battle_Assets) {
        if (bundle.need && removed.size() < 3) {
            removed.push_back(bundle.name);
            std::filesystem::remove(device_file(player, "Battle_Assets/" + bundle.name + ".bundle"));
        }
    }
    ASSERT_EQ(removed.size(), 3u);
    int downloads = 0;
    // The last of the three arrives damaged, once.
    player.network.spoil(
        "getUpdate", [&](platform::HttpResponse& response) { response.body[99] ^= ++downloads == 3; }, 3);
    player.launch();

    Texts files, shares;
    double panel_came = 0, notice_went = 0;
    player.wait_until("the loading notice to go", [&] {
        files.note(player, "downloadProcessInfoWindow/status_file");
        shares.note(player, "downloadProcessInfoWindow/Slider/status_all");
        if (panel_came == 0 && player.sees("StartPANEL")) {
            panel_came = world().time.game;
        }
        if (panel_came > 0 && notice_went == 0 && !player.sees("LoadingPanel")) {
            notice_went = world().time.game;
        }
        return notice_went > 0;
    });
    EXPECT_THAT(files.seen, ElementsAre("0/3", "1/3", "2/3", "0/1", "1/1"));
    EXPECT_THAT(shares.seen, ElementsAre("", "33 %", "66 %", "100 %"));
    EXPECT_EQ(player.network.count("getUpdate"), 4);
    // The notice goes at its next half-second tick, which may fall in the same frame.
    EXPECT_GE(notice_went, panel_came);
    EXPECT_LE(notice_went - panel_came, 0.5 + 1e-6);
    for (const std::string& name : removed) {
        EXPECT_TRUE(std::filesystem::exists(device_file(player, "Battle_Assets/" + name + ".bundle")))
            << name;
    }
}

/// The sizes in the list decide, not the number of bundles: a missing bundle that the list gives no size
/// adds nothing, so without the complete download the profile loads at once, and with it nothing is left.
/// Without the server's list nothing is left either.
TEST(LoaderPasses, TheListedSizesDecideWhetherThereIsAnythingToDownload) {
    const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& [complete, without_list] : cases) {
        SCOPED_TRACE(testing::Message() << complete << without_list);
        Player player;
        player.load();
        std::filesystem::remove(device_file(player, "Battle_Assets/chess_icons.bundle"));
        if (without_list) {
            player.network.lose_reply("checkUpdates");
        } else {
            player.network.edit_reply("checkUpdates", [](protocol::RootObject& root) {
                for (protocol::BattleAsset& bundle : root.data.updatedata.Battle_Assets) {
                    if (bundle.name == "chess_icons") {
                        bundle.size = 0;
                    }
                }
            });
        }
        user().CompleteDownloadGame = complete;
        world().load_scene("GameStart_Loading");
        player.frame();
        player.wait_for("StartPANEL");
        EXPECT_EQ(player.network.count("checkUpdates"), 2);
        EXPECT_EQ(player.network.count("getUpdate"), 0);
        EXPECT_FALSE(player.sees("DownloadSize"));
        EXPECT_FALSE(user().CompleteDownloadGame);
    }
}

/// Needed files of less than 5 MiB are fetched at once, and from 5 MiB on the dialog asks, with the sizes
/// rounded to two places; more than the free storage warns, exactly as much does not.
TEST(LoaderPasses, FiveMebibytesAskFirstAndOnlyMoreThanTheFreeStorageWarns) {
    struct Case {
        int needed, optional, free_mb;
        bool asks, warns;
    };
    for (const auto& [needed, optional, free_mb, asks, warns] :
         {Case{5242879, 0, 10000, false, false}, Case{5242880, 1048575, 5, true, false},
          Case{5242880, 1048575, 4, true, true}}) {
        SCOPED_TRACE(testing::Message() << needed << " " << free_mb);
        Player player;
        player.load();
        // Any other bundle of the battle's, missing too and not needed before play.
        std::string other;
        for (const protocol::BattleAsset& bundle : device_list(player).Battle_Assets) {
            if (bundle.name != "chess_icons" && bundle.name != "xml_files") {
                other = bundle.name;
            }
        }
        std::filesystem::remove(device_file(player, "Battle_Assets/chess_icons.bundle"));
        std::filesystem::remove(device_file(player, "Battle_Assets/" + other + ".bundle"));
        player.network.edit_reply("checkUpdates", [&](protocol::RootObject& root) {
            for (protocol::BattleAsset& bundle : root.data.updatedata.Battle_Assets) {
                if (bundle.name == "chess_icons") {
                    bundle.size = needed;
                    bundle.need = true;
                } else if (bundle.name == other) {
                    bundle.size = optional;
                    bundle.need = false;
                }
            }
        });
        player.device.storage_mb = free_mb;
        player.network.hold("getUpdate");
        player.launch();
        player.wait_until("the dialog or a download", [&] {
            return player.sees("DownloadSize") || player.network.count("getUpdate") > 0;
        });
        EXPECT_EQ(player.sees("DownloadSize"), asks);
        EXPECT_EQ(player.sees("NoFreeSpace"), warns);
        if (asks) {
            EXPECT_EQ(player.text_of("txt_size_need"), "5 MB");
            EXPECT_EQ(player.text_of("txt_size_complete"), "6 MB");
        }
        if (warns) {
            EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_4"), "5 MB");
            EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_3"), "4 MB");
        }
        player.network.release("getUpdate");
    }
}
