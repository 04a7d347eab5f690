/*
 * Runs the game on a device without room and checks that a failed save is told to the player and
 * changes no file. Each test takes a snapshot of the files, acts while a FullDisk object is alive,
 * compares the files, and then shows that the same work succeeds once that object is gone.
 */
#include <gmock/gmock.h>

#include "journeys/harness/player.h"
#include "support/files.h"

using namespace journey;

namespace {

namespace fs = std::filesystem;

/// Every file on the device, with its bytes.
std::map<fs::path, std::string> files_of(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path()] = support::read_file(entry.path()).value_or("");
        }
    }
    return files;
}

TEST(FullDisk, ABundleThatCannotBeSavedSaysSoAndKeepsWhatWasSaved) {
    // Once the device admits that it is full, and once it claims room that is not there.
    for (const bool admitted : {true, false}) {
        Player player;
        player.with_account();
        // Without this bundle the launch has something to save. The snapshot is taken after the
        // removal, so a half-written bundle would show up as a difference.
        fs::remove(player.folder.path() / "AssetData/Battle_Assets/xml_files.bundle");
        const auto saved = files_of(player.folder.path());
        {
            // The block limits how long the disk is full; the second try below needs the room
            // back.
            const FullDisk full(player.device, admitted);
            player.launch();
            player.tap("NoFreeSpace/btn_ok");
            player.wait_for("LoadError");
            EXPECT_EQ(files_of(player.folder.path()), saved);
        }
        player.shot(admitted ? "full-disk" : "failed-write");
        player.tap("btn_again");
        player.wait_for("StartPANEL");
    }
}

TEST(FullDisk, ASettingThatCannotBeSavedSaysSoAndIsSavedWithTheNextChange) {
    Player player;
    player.start_at("Settings");
    const auto saved = files_of(player.folder.path());
    {
        const FullDisk full(player.device);
        player.tap("btn_tutorials");
        player.wait_for("NoFreeSpace");
        EXPECT_EQ(files_of(player.folder.path()), saved);
    }
    player.tap("Messagebox/btn_ok");
    player.shot("full-disk");
    player.tap("NoFreeSpace/btn_ok");
    // A change of another setting, now with room, must also write the one that failed before.
    player.preferences.set_int("Animation", 1);
    const platform::Preferences stored(player.folder.path() / "preferences.json");
    // The fallback of 1 tells a saved 0 from a missing entry.
    EXPECT_EQ(stored.get_int("T_Sell", 1), 0);
    EXPECT_EQ(stored.get_int("Animation"), 1);
    EXPECT_EQ(stored.get_text("ApiKey"), player.credentials.api_key);
}

} // namespace
