/*
 * Exercises the desktop side of the platform layer: handing links to an opener program, finding
 * the player's language and deriving sign-in ids. The link tests start real programs, a script
 * written on the spot or the system's "true" and "false". The language test changes the
 * environment of the whole test process and does not put it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/device.h"
#include "platform/links.h"
#include "platform/sign_in_id.h"
#include "support/files.h"
#include "testing/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

TEST(Links, ReachTheOpenerAsOneUntouchedArgument) {
    const testing::TempFolder folder;
    const fs::path opener = folder.path() / "opener";
    const fs::path pipe = folder.path() / "pipe";
    // Opening a named pipe waits for its other end, so the read below needs no polling to meet the
    // script.
    mkfifo(pipe.c_str(), 0600);
    // What the opener prints stays out of the player's terminal.
    support::write_file(opener, "#!/bin/sh\necho said; echo complained >&2\nprintf '%s %s' $# \"$1\" > '" +
                                    pipe.string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all);

    // A shell would expand or split this text at several places. The script reports its argument
    // count before the argument, so "1 " and the same text prove that neither happened.
    const std::string address = "mailto:a@b.example?subject=$(id) `id`;'&body=*";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The script blocks on the pipe until the test reads from it, so open must return without
    // waiting for the opener to end. Its two echoes come before the pipe, so they have already run
    // when the captured output is compared.
    ASSERT_TRUE(DesktopLinks(opener).open(address));
    std::string seen;
    std::getline(std::ifstream(pipe), seen);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(seen, "1 " + address);
}

TEST(Links, AreForWebAndMailOnly) {
    DesktopLinks links("true");
    EXPECT_TRUE(links.open("HTTPS://example.org/"));
    for (const char* address :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "http://a\nb"}) {
        EXPECT_FALSE(links.open(address)) << address;
    }
    // An opener that cannot be started is known at once, so open itself returns false.
    EXPECT_FALSE(DesktopLinks("/no/such/opener").open("https://example.org/"));

    // An opener that starts but gives up, as one without a browser does, is reported once.
    DesktopLinks failing("false");
    ASSERT_TRUE(failing.open("https://example.org/"));
    failing.wait_for_late_failure();
    EXPECT_TRUE(failing.take_late_failure());
    EXPECT_FALSE(failing.take_late_failure());
}

TEST(Device, TakesTheLanguageFromTheLocaleSettings) {
    const DesktopDevice device(".", true);
    // Settings of the machine that runs the test could outrank the ones set below. The device
    // already exists here, so it has to look at the environment on each call.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        unsetenv(variable);
    }
    EXPECT_EQ(device.system_language(), "en");

    // Each setting outranks the ones before it.
    const char* const cases[][3] = {{"LANG", "C.UTF-8", "en"},
                                    {"LC_MESSAGES", "pt_BR.UTF-8", "pt"},
                                    {"LC_ALL", "de_DE@euro", "de"},
                                    {"LANGUAGE", "fr:en", "fr"}};
    for (const auto& [variable, setting, language] : cases) {
        setenv(variable, setting, 1);
        EXPECT_EQ(device.system_language(), language);
    }
}

// The fixed id pins the whole derivation: if the same three inputs ever give another result, the
// first check fails.
TEST(SignInId, NeverChangesAndDependsOnProviderAndPassphrase) {
    const std::string id = "1d6d7fb968880a992619ff048ac61d94";
    EXPECT_EQ(derive_sign_in_id("facebook", " Ada@Example.org ", "blue moon"), id);
    EXPECT_NE(derive_sign_in_id("apple", "ada@example.org", "blue moon"), id);
    EXPECT_NE(derive_sign_in_id("facebook", "ada@example.org", "Blue moon"), id);
}

} // namespace
