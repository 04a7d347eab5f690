#include <gmock/gmock.h>

#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// The state that the guest fetches after the host's move message still gives the host the move: the guest
// then rings the host with its own clock, "HP_" and its seconds, as after a move of its own, stops its own
// clock, and after the playback the host's clock runs while the guest's stands.
TEST_F(Online, DISABLED_AFetchedStateThatStillGivesTheOpponentTheMoveRingsIt) {
    begin(as_guest);
    const int host = peer.client.id();
    player.network.edit_reply("getOnlineBattleStatus",
                              [host](protocol::RootObject& root) { root.data.online.online_turn = host; });
    peer.move(white_pawn, 430);
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "07:10");
    player.wait(5);
    EXPECT_THAT(peer.heard, Contains(StartsWith("HP_")));
    EXPECT_TRUE(player.sees("PlayerSide/Running"));
    EXPECT_FALSE(player.sees("EnemySide/Running"));
}

TEST_F(Online, OnlyTheReplysTurnDecidesWhetherTheMoverRingsAndOnlyAnEndedBattleEndsIt) {
    // Still running, with a quit noted: an ordinary move, rung as always.
    begin(as_host);
    player.network.edit_reply("battleTurnOnline",
                              [](protocol::RootObject& root) { root.data.online.online_quit = 1; });
    play(white_pawn);
    player.wait(3);
    EXPECT_THAT(peer.heard, Contains(StartsWith("TP_")));
    EXPECT_FALSE(player.sees("anim_victory") || player.sees("anim_lose"));
    EXPECT_TRUE(player.sees("EnemySide/Running"));

    // A mate whose reply names the mover as the side to move: won, and nothing rung.
    peer.move(black_pawn);
    const int own = player.credentials.user_id;
    player.network.edit_reply("battleTurnOnline", [own](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_winner = own;
        root.data.online.online_turn = own;
        root.data.online.online_quit = 0;
    });
    const size_t heard = peer.heard.size();
    play({9, {3, 1}});
    player.wait_for("anim_victory");
    EXPECT_THAT(std::vector(peer.heard.begin() + heard, peer.heard.end()), Not(Contains(StartsWith("TP_"))));
}
