/*
 * Checks that preferences outlive the object, the process and a damaged file. Each test writes
 * through one Preferences object and reads the same path through a new one, so what counts is what
 * reached the disk.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/files.h"
#include "testing/folders.h"

namespace {

namespace fs = std::filesystem;
using platform::Preferences;

class PreferencesTest : public testing::Test {
protected:
    testing::TempFolder folder;
    const fs::path file = folder.path() / "preferences.json";
};

TEST_F(PreferencesTest, ComeBackAfterARestartForTheOwnerOnly) {
    // Six bytes: a quote, two for the umlaut, a line break, a zero and one that is not valid
    // UTF-8. The length is given because of the zero.
    const std::string awkward("\"ä\n\0\xff", 6);
    Preferences before(file);
    before.set_int("Music", -7);
    before.set_text("GameID", "42");
    before.set_text("Awkward", awkward);
    before.set_int("Gone", 1);
    before.remove("Gone");

    // The first object still exists, so each change must have been saved when it was made, not on
    // destruction.
    const Preferences after(file);
    EXPECT_EQ(after.get_int("Music"), -7);
    EXPECT_EQ(after.get_text("GameID"), "42");
    EXPECT_EQ(after.get_text("Awkward"), awkward);
    EXPECT_FALSE(after.has("Gone"));
    // A value of the other type is treated as absent and gives the default.
    EXPECT_EQ(after.get_int("GameID", 5), 5);
    EXPECT_EQ(after.get_text("Music"), "");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

/// The kernel kills a process the moment that its file grows beyond the limit.
void die_while_saving(const fs::path& file) {
    const rlimit no_core_dump{0, 0};
    const rlimit small_files{1000, 1000};
    setrlimit(RLIMIT_CORE, &no_core_dump);
    setrlimit(RLIMIT_FSIZE, &small_files);
    // If the signal were ignored, the write would fail with an error instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_DFL);
    Preferences(file).set_text("ApiKey", std::string(5000, 'x'));
}

TEST_F(PreferencesTest, SurviveBeingKilledInMidWrite) {
    Preferences(file).set_text("ApiKey", "precious");
    // The death happens in a child process, so the limits do not touch the remaining tests.
    EXPECT_EXIT(die_while_saving(file), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Preferences(file).get_text("ApiKey"), "precious");
}

TEST_F(PreferencesTest, SetEveryDamagedFileAside) {
    int number = 0;
    // The last text is valid JSON, but its 99999999999 exceeds an int. That one value condemns the
    // file, so even its good "Music" is not taken over.
    for (const char* damaged : {R"({"ApiKey":"prec)", "", "[1]", R"({"Music":7,"Voice":99999999999})"}) {
        support::write_file(file, damaged);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.has("Music"));
        preferences.set_int("Music", 3);
        EXPECT_EQ(Preferences(file).get_int("Music"), 3);
        // The numbers run from 1 to 4, so an earlier damaged file is not overwritten by a later
        // one.
        EXPECT_EQ(support::read_file(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    }
}

TEST_F(PreferencesTest, CatchUpOnceTheDiskTakesChangesAgain) {
    Preferences preferences(file);
    // A directory in the file's place makes saving fail, while the value must still be readable
    // from memory.
    fs::create_directory(file);
    preferences.set_int("Music", 3);
    EXPECT_EQ(preferences.get_int("Music"), 3);

    fs::remove(file);
    // The value is the same as before, so a set that skips unchanged values would leave the disk
    // without it.
    preferences.set_int("Music", 3);
    EXPECT_EQ(Preferences(file).get_int("Music"), 3);
}

} // namespace
