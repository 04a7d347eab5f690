// A process holds one client, so a match between two real ones takes a second process.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "journeys/harness/battle_driver.h"
#include "testing/server/online_client.h"
#include "testing/server/server_process.h"

using namespace journey;

namespace {

/// The shortest mate there is, as pairs of squares. The guest wins.
const std::pair<Square, Square> host_moves[] = {{{2, 6}, {3, 6}}, {{2, 7}, {4, 7}}};
// Together with the host's moves this is Fool's Mate: f3 e5, g4 Qh4. Squares are row, then column,
// so {8, 4} is d8.
const std::pair<Square, Square> guest_moves[] = {{{7, 5}, {5, 5}}, {{8, 4}, {4, 8}}};

/// Plays from the lobby to the reward screen. Both games swap a byte after each frame to keep in step.
void play_match(const std::string& url, const server::Credentials& account, int other_game) {
    Player player;
    player.with_account();
    player.options.site_url = url;
    player.preferences.set_text("GameID", std::to_string(account.user_id));
    player.preferences.set_text("ApiKey", account.api_key);
    player.start_at("Online");
    player.each_frame = [other_game] {
        char byte = 0;
        // Each game blocks until the other's byte arrives. Once the other has closed its end, recv
        // returns at once and MSG_NOSIGNAL keeps send from raising SIGPIPE, so the slower game can
        // finish alone.
        send(other_game, &byte, 1, MSG_NOSIGNAL);
        recv(other_game, &byte, 1, 0);
    };

    player.tap("btn_search");
    player.wait_for_scene("Tavrinel3D");
    BattleDriver battle(player);
    const bool is_host = battle.controller().own_side() == Side::Player;
    for (const auto& [from, to] : is_host ? host_moves : guest_moves) {
        battle.wait_for_turn();
        battle.enter({battle.board().ChessFieldData().at(from), to});
    }
    player.wait_for("TouchBlockEnd", 120);
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    EXPECT_EQ(battle_load().Result, is_host ? "Lose" : "Win");
    EXPECT_EQ(user().Gold,
              content().starter.gold + (is_host ? content().league.loss : content().league.win).gold);
}

} // namespace

TEST(TwoGames, FindEachOtherAndPlayToMate) {
    const testing::TempFolder folder;
    std::array<server::Credentials, 2> accounts;
    {
        // This server lives only inside the block, so it is gone before the server process opens
        // the same folder.
        server::Server server({.data_dir = folder.path()});
        accounts = {testing::create_online_account(server, "Castor"),
                    testing::create_online_account(server, "Pollux")};
    }
    const testing::ServerProcess server(folder.path());
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);

    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const int own = child == 0 ? 1 : 0;
    // Each process keeps one end. If it held on to the other's too, recv would not notice that the
    // other game had closed its end.
    close(ends[1 - own]);
    EXPECT_NO_THROW(play_match(server.url(), accounts[own], ends[own]));
    close(ends[own]);
    if (child == 0) {
        std::fflush(nullptr);
        // The child leaves here without running destructors, so it neither tears down its copy of
        // the server object nor goes on to further tests.
        _exit(HasFailure() ? 1 : 0);
    }
    // Starting from -1 makes a failed waitpid count as a failure too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the second game has failed";
}
