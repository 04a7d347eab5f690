// The flat scene's online match against replies that our server would not send.

#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::EndsWith;

namespace {

// Builds on the Online fixture and uses its player, battle and peer. The scene has to be chosen
// here, before a test calls begin().
class FlatOnlineReplies : public Online {
protected:
    FlatOnlineReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }
};

TEST_F(FlatOnlineReplies, AnOpponentWhoQuitOnItsTurnLeavesTheVictoryWhateverTheReplyNamesAsWinner) {
    begin(as_host);
    play(white_pawn);
    const int guest = peer.client.id();
    player.network.edit_reply("getOnlineBattleStatus", [guest](protocol::RootObject& root) {
        // Makes sure that the edited reply is one that reports the quit. The two values set next
        // contradict it: no winner, and the turn still with the guest.
        ASSERT_EQ(root.data.online.online_quit, 1);
        root.data.online.online_winner = 0;
        root.data.online.online_turn = guest;
    });
    // The guest ends the match at the server before it sends its message, so that the status
    // already carries the quit when the host reads it.
    peer.client.ask(ApiLinks::EndMatch, {{"TYP", "online"}});
    peer.say("HPWQ_600");
    expect_end("Win");
}

TEST_F(FlatOnlineReplies, ClanNamesAreDecodedWithTheirPlusAndEqualsOrShownAsSent) {
    player.network.edit_reply("getOnlineBattleStatus", [](protocol::RootObject& root) {
        root.data.online.online_hostClan = "w5xnb35+Pw==";
        // The space and the exclamation mark do not occur in Base64, so this name cannot be
        // decoded and appears unchanged. The other one uses both special signs, "+" and "=".
        root.data.online.online_targetClan = "R\u00f6 Clan!";
    });
    begin(as_guest);
    EXPECT_EQ(player.text_of("PlayerSide/Clan"), "\u00dcgo~~?");
    EXPECT_EQ(player.text_of("EnemySide/Clan"), "R\u00f6 Clan!");
}

TEST_F(FlatOnlineReplies, WhileTheOpponentIsToMoveAPieceOnlyShowsWhatItIs) {
    begin(as_guest);
    ASSERT_FALSE(battle.controller().awaits_player());
    // The taps run through the three cases: a piece of one side, a piece of the other, whose panel
    // opens beside the first, and an empty square, which puts both panels away. No turn may be
    // sent by any of them.
    battle.tap_square({7, 4});
    EXPECT_TRUE(player.sees("_EnemyInfo"));
    EXPECT_FALSE(player.sees("pnl_player_marker"));
    battle.tap_square({1, 3});
    EXPECT_TRUE(player.sees("_PlayerInfo"));
    EXPECT_TRUE(player.sees("_EnemyInfo"));
    battle.tap_square({4, 4});
    EXPECT_FALSE(player.sees("_PlayerInfo"));
    EXPECT_FALSE(player.sees("_EnemyInfo"));
    EXPECT_FALSE(player.sees("pnl_AttackMenue"));
    EXPECT_EQ(player.network.count("battleTurnOnline"), 0);
}

TEST_F(FlatOnlineReplies, TheOpponentsMoveSetsOutFromTheSquareThatItsEntryNames) {
    begin(as_host);
    play(white_pawn);
    // The reply has the guest's pawn set out from beside the square where the board has it.
    player.network.edit_reply("getOnlineBattleStatus", [](protocol::RootObject& root) {
        protocol::move_history& last = root.data.battledata.move_history.back();
        ASSERT_EQ(last.ID, black_pawn.piece);
        last.FROM = {6, 4};
    });
    std::vector<Square> seen;
    player.each_frame = [&] {
        const FlatBoard& flat = scripts().get<FlatBoard>();
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                // The panel counts as on a square when it is less than 45 from its centre. A
                // square is noted when it differs from the last one, so resting there adds
                // nothing, while coming back later would.
                const bool there = glm::distance(flat.panel(105).position(), flat.position_of({y, x})) < 45;
                if (there && (seen.empty() || seen.back() != Square{y, x})) {
                    seen.push_back({y, x});
                }
            }
        }
    };
    peer.move(black_pawn);
    battle.wait_for_turn();
    player.each_frame = {};
    // First the square where the board had the pawn, then the one that the entry names in FROM,
    // and last the one where it lands.
    EXPECT_THAT(seen, ElementsAre(Square{7, 5}, Square{6, 4}, Square{5, 5}));
}

// On the flat board the host is asked for a kind whenever a piece of the pawns' slots reaches the last row,
// one promoted before too, and the kind chosen ends the turn's path.
TEST_F(FlatOnlineReplies, TheHostsPieceOfAPawnsSlotIsAskedForAKindWhateverItHasBecome) {
    player.network.edit_reply("getOnlineBattleStatus", [](protocol::RootObject& root) {
        protocol::Battledata& data = root.data.battledata;
        protocol::Player& queen = data.piece(12);
        queen.CARD_TYPE = "Queen";
        queen.CARD_Possible_Moves = {{.y = 8, .x = 3}};
        // The fields have to agree with the moved piece: its old square {2, 4} and the target {8,
        // 3} are emptied, and {6, 3} now holds 12.
        data.chess_field[2][4].Field_Player = 0;
        data.chess_field[8][3].Field_Player = 0;
        data.chess_field[6][3].Field_Player = 12;
    });
    begin(as_host);
    battle.wait_for_turn();
    battle.tap_square({6, 3});
    battle.tap_square({8, 3});
    player.tap("btn_go");
    ASSERT_TRUE(player.sees("btn_Queen"));
    // The turn waits for the choice: btn_go alone sends nothing, and the request goes out with the
    // kind at its end, after piece 12 and the square 8/3.
    EXPECT_EQ(player.network.count("battleTurnOnline"), 0);
    player.tap("btn_Queen");
    EXPECT_THAT(player.requests().back().request.url, EndsWith("/12/8/3/0/0/0/Queen"));
}

} // namespace
