#include <gtest/gtest.h>

#include "journeys/harness/player.h"
#include "support/files.h"
#include "testing/mutation.h"

using namespace journey;

namespace {

void damage(const std::filesystem::path& file, std::mt19937& random) {
    std::string bytes = support::read_file(file).value();
    testing::mutate(bytes, random);
    support::write_file(file, bytes);
}

/// The device's record of its bundles, the server's list as kept on the device, and that list as it arrives,
/// each damaged in many ways: the game starts, or says why it cannot.
TEST(DamagedLists, AreFetchedAgainOrRefusedAndTheGameGoesOn) {
    std::mt19937 random(15);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Player player;
        player.load();
        const std::filesystem::path assets = player.folder.path() / "AssetData";
        damage(assets / "AssetBundleVerions_Client.json", random);
        if (round % 2 == 0) {
            damage(assets / "AssetBundleVerions_Server.json", random);
            player.network.lose_reply("checkUpdates");
        } else {
            player.network.spoil("checkUpdates", [seed = random()](platform::HttpResponse& response) {
                std::mt19937 random(seed);
                testing::mutate(response.body, random);
            });
        }
        player.launch();
        player.wait_until("the start or a message", [&] {
            return player.sees("StartPANEL") || player.sees("LoadError") || player.sees("DownloadSize");
        });
        if (player.sees("StartPANEL")) {
            player.tap("StartPANEL");
            player.wait_for_scene("MainScreen");
        }
    }
}

} // namespace
