// The server as a program: its data folder, its death and its command line.

#include "server/battle/solo_battle.h"
#include "server/storage/database.h"
#include "server_test.h"
#include "support/files.h"
#include "testing/folders.h"
#include "testing/server/server_process.h"

#include <csignal>
#include <future>

namespace server {
namespace {

using ::testing::HasSubstr;
using ::testing::ServerProcess;
using ::testing::SizeIs;
using ::testing::TempFolder;

// Starts a server that is expected to give up. The reason must be in the first line it prints, and
// the exit status must be above zero.
void expect_failure(const std::filesystem::path& folder, std::vector<std::string> options,
                    const char* reason) {
    ServerProcess process(folder, std::move(options));
    ASSERT_THAT(process.first_line(), HasSubstr(reason));
    EXPECT_GT(process.end(0), 0);
}

/// An account in a seeded battle between equals that lasts far longer than the test plays it.
Credentials prepare_long_battle(const std::filesystem::path& folder) {
    // Runs inside the test and ends with this function, which frees the folder for the process
    // started on it later.
    Server server({.data_dir = folder, .seed = 1});
    const Credentials credentials = server.create_account("Survivor");
    server.run_as(credentials.user_id, [](Call& call) {
        // Both sides get the same army, with a health bonus of 10,000 so that the battle outlasts
        // the turns played.
        Army army = own_army(call);
        apply_bonus(army, {.effect = "Health", .value = 10'000}, call.tables);
        start_solo_battle(call,
                          {"story", "normal", {{"mission", tables::first_battle_mission}}, 5, {army, army}});
    });
    return credentials;
}

TEST(Process, BeingKilledInMidPlayLosesNoAcceptedRequest) {
    const TempFolder folder;
    const Credentials credentials = prepare_long_battle(folder.path());
    ServerProcess killed(folder.path());
    ApiClient player(killed.url(), credentials);

    std::promise<void> under_way;
    // A separate thread does the killing, since the main one is busy with blocking requests. It
    // waits for the signal given just before the fourth turn, so three turns have been answered by
    // then.
    auto killer = std::async(std::launch::async, [&, started = under_way.get_future()] {
        started.wait();
        killed.end(SIGKILL);
    });
    std::size_t answered = 0;
    try {
        // Ends by the exception that a request throws once the server is gone. `answered` then
        // counts the replies received, and the key still names the turn that got none.
        for (;; ++answered) {
            player.idempotency_key = "turn " + std::to_string(answered);
            if (answered == 3) {
                under_way.set_value();
            }
            player.autoplay();
        }
    } catch (const std::runtime_error&) {
        ASSERT_GE(answered, 3U);
    }
    killer.get();

    // Whether or not the last turn was committed, its retry leaves it played exactly once.
    ServerProcess restarted(folder.path());
    player.url = restarted.url();
    // Sent with the key of the unanswered turn. Each turn adds two moves: after 3 answers the
    // history must hold 2 * 4 = 8, whether the turn was stored before the kill or is played now.
    EXPECT_THAT(player.autoplay().battledata.move_history, SizeIs(2 * (answered + 1)));
    // Repeating the first key returns the first reply with its two moves and plays nothing, as the
    // full history read afterwards confirms.
    player.idempotency_key = "turn 0";
    EXPECT_THAT(player.autoplay().battledata.move_history, SizeIs(2));
    player.idempotency_key.clear();
    EXPECT_THAT(player.ask(ApiLinks::GetUserProfil).battledata.move_history, SizeIs(2 * (answered + 1)));
    EXPECT_EQ(restarted.end(SIGTERM), 0);
}

TEST(Process, ARepeatedCreationGetsTheSameKeyThoughTheDatabaseHoldsNone) {
    const TempFolder folder;
    const Server server({.data_dir = folder.path()});
    ApiClient player(server.url());
    player.idempotency_key = "creation";
    const protocol::Userdata created = player.create_account("Newcomer").userdata;
    EXPECT_EQ(player.create_account("Newcomer").userdata, created);
    ASSERT_THAT(created.user_key, SizeIs(32));

    player.idempotency_key.clear();
    ASSERT_THAT(player.ask(ApiLinks::CreateSyncApple, {{"APPLE", "secret-provider-id"}}), Accepted());
    // The server is still running, so files that the database keeps beside itself while open are
    // searched too.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        const std::string bytes = support::read_file(file).value();
        EXPECT_EQ(bytes.find(created.user_key), std::string::npos);
        EXPECT_EQ(bytes.find("secret-provider-id"), std::string::npos);
    }
}

TEST(Process, ANewerOrDamagedDatabaseIsLeftUntouched) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "server.db";
    // The database is a temporary that closes at the end of the statement, before the file is
    // read.
    open_database(folder.path()).exec("PRAGMA user_version = 999");
    const std::string newer = support::read_file(file).value();
    // Keeps the first 4096 bytes, so the file still begins like a database and the damage lies
    // further in.
    const std::string damaged = newer.substr(0, 4096) + std::string(newer.size() - 4096, '\x55');

    for (const auto& [bytes, reason] : {std::pair{newer, "newer version"},
                                        {damaged, "cannot use the database"},
                                        {"not a database", "cannot use the database"}}) {
        support::write_file(file, bytes);
        expect_failure(folder.path(), {"--port", "0"}, reason);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(support::read_file(file) == bytes) << reason;
    }
}

TEST(Process, SaysInOneLineWhyItCannotStart) {
    const TempFolder held;
    const TempFolder fresh;
    const ServerProcess running(held.path());
    const std::string port = running.url().substr(running.url().rfind(':') + 1);
    // Port 0 lets the system choose a free port, so the folder in use is the only obstacle. The
    // next call turns this round: a fresh folder, but a port already taken.
    expect_failure(held.path(), {"--port", "0"}, held.path().c_str());
    expect_failure(fresh.path(), {"--port", port}, "cannot listen on");
    expect_failure(fresh.path(), {"--port", "70000"}, "--port");
}

TEST(Process, OptionsLockAccountsAndAnnounceMaintenance) {
    const TempFolder folder;
    // This server is a temporary and is gone after the statement, so the processes below can open
    // its folder.
    const Credentials banned = Server({.data_dir = folder.path()}).create_account("Troublemaker");
    const std::pair<std::string, const char*> cases[] = {
        {"--locked=5," + std::to_string(banned.user_id), "LOCKED"}, {"--maintenance", "SERVICE"}};
    for (const auto& [option, info] : cases) {
        const ServerProcess process(folder.path(), {"--port", "0", option});
        EXPECT_EQ(ApiClient(process.url(), banned).ask(ApiLinks::GetUserProfil).error.info, info);
    }
}

} // namespace
} // namespace server
