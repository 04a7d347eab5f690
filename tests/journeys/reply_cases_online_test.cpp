#include <gmock/gmock.h>

#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// The state that the guest fetches after the host's move message still gives the host the move: the guest
// then rings the host with its own clock, "HP_" and its seconds, as after a move of its own, stops its own
// clock, and after the playback the host's clock runs while the guest's stands.
TEST_F(Online, AFetchedStateThatStillGivesTheOpponentTheMoveRingsIt) {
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

// A status of neither 0 nor 1 that gives the opponent the move ends the match, and rings the opponent all the
// same: after the own turn, and in the status that answers the opponent's move.
TEST_F(Online, AStatusOfNeitherZeroNorOneRingsTheOpponentAndEndsTheMatch) {
    struct Case {
        std::string endpoint;
        Side side;
        std::string rung;
    };
    for (const Case& each :
         {Case{"battleTurnOnline", as_host, "TP_"}, Case{"getOnlineBattleStatus", as_guest, "HP_"}}) {
        SCOPED_TRACE(each.endpoint);
        begin(each.side);
        const int opponent = peer.client.id();
        player.network.edit_reply(each.endpoint, [opponent](protocol::RootObject& root) {
            root.data.battledata.battle_info.battle_status = 2;
            root.data.online.online_turn = opponent;
            root.data.online.online_winner = opponent;
        });
        peer.heard.clear();
        if (each.side == as_host) {
            play(white_pawn);
        } else {
            peer.move(white_pawn);
        }
        expect_end("Lose");
        EXPECT_THAT(peer.heard, Contains(StartsWith(each.rung)));
    }
}

// The status that answers the host's move ends the match with the guest as winner while naming the host to
// move: the guest rings as the winner of a turn does, and wins.
TEST_F(Online, AFetchedEndThatNamesThisDeviceTheWinnerRingsTheOpponent) {
    begin(as_guest);
    const int host = peer.client.id(), own = player.credentials.user_id;
    player.network.edit_reply("getOnlineBattleStatus", [host, own](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_turn = host;
        root.data.online.online_winner = own;
    });
    peer.move(white_pawn);
    expect_end("Win");
    EXPECT_THAT(peer.heard, Contains(StartsWith("HP_")));
}

namespace {

class FlatOnlineStatus : public Online {
protected:
    FlatOnlineStatus() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }
};

} // namespace

// The flat scene reads a refused status as it reads a refused turn: the reason first, then the move it
// carries, and the match goes on.
TEST_F(FlatOnlineStatus, ARefusedStatusThatCarriesTheMoveIsToldAndThenPlayed) {
    begin(as_guest);
    player.network.edit_reply("getOnlineBattleStatus", [](protocol::RootObject& root) {
        root.data.Authentication = "refused";
        root.data.error.info = "Busy";
    });
    peer.move(white_pawn);
    EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), "Busy");
    player.tap("Messagebox/btn_ok");
    battle.wait_for_turn();
    EXPECT_EQ(BattleDriver::board().square_of(white_pawn.piece), white_pawn.to);
    EXPECT_FALSE(battle.controller().is_over());
    EXPECT_TRUE(player.sees("EnemySide/Running"));
}
