/*
 * Checks how moves are told on the board: the answer to a check, castling, and the lessons on a
 * mover's passives. Tests set the record and edit the replies first, then enter a move and wait
 * until the turn is back. Signs that pass quickly are caught by a callback on each frame, which
 * sets a bool that stays set.
 */
#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::IsEmpty;

namespace {

class FlatMoves : public ::testing::Test {
protected:
    FlatMoves() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatMoves, AnAnswerToACheckPlayedFastIsToldByTheNextMoveWithPanels) {
    battle.resume(0, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
    // The queen checks the king; the answer goes untold.
    battle.enter({4, {5, 8}});
    bool told = false;
    player.each_frame = [&] { told |= player.sees("pnl_ChessRelease"); };
    battle.wait_for_turn();
    EXPECT_FALSE(told);
    // Piece 113 is the king on {8, 5}. The case here is a check answered by another piece, so the
    // test stops if the king itself has moved.
    ASSERT_NE(Api::GetInstance().getObject()->battledata.move_history.back().ID, 113);
    // The setting changes between two moves of the same battle, so the second one plays with
    // panels and tells what the first left out.
    player.preferences.set_int("Animation", 1);
    battle.enter({9, {3, 1}});
    battle.wait_for_turn();
    player.each_frame = {};
    EXPECT_NE(Api::GetInstance().getObject()->battledata.move_history.back().ID, 113);
    EXPECT_TRUE(told);
}

TEST_F(FlatMoves, OnlyAKingThatLandsOnTheThirdOrSeventhColumnBringsARook) {
    battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
    // A reply that calls a pawn's step castling.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        std::vector<protocol::move_history>& history = root.data.battledata.move_history;
        history.at(history.size() - 2).ROCHADE = true;
    });
    const Vec3 rook = player.find("pnl_player_8").position();
    bool moved = false;
    // Looks at every frame, so a rook that set out and came back before the turn ended would be
    // noticed too. The pawn lands on column 4, where no rook may follow.
    player.each_frame = [&] { moved |= player.find("pnl_player_8").position() != rook; };
    battle.enter({12, {3, 4}});
    battle.wait_for_turn();
    player.each_frame = {};
    EXPECT_FALSE(moved);
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(FlatMoves, AMoversPassivesAreExplainedInTheirOrderAndOnlyThoseThatHavePages) {
    for (const char* lesson : {"Cheer_PLAYER", "Rage_PLAYER", "SCHACH_PLAYER"}) {
        player.preferences.remove(std::string("Tutorial_B_") + lesson);
    }
    // "SCHACH" names no passive, though a sequence of the check has that name.
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        // The middle entry would open the check's lesson if the name alone decided, for its flag
        // has been removed as well.
        root.data.battledata.piece(13).CARD_PASSIV = {{"Cheer", 5}, {"SCHACH", 1}, {"Rage", 4}};
    });
    battle.resume(1, [](server::BattleRecord&) {});
    battle.enter({13, {3, 5}});
    const auto has_read = [&](const std::string& lesson) {
        return player.preferences.get_int("Tutorial_B_" + lesson) == 1;
    };
    for (const std::string lesson : {"Cheer_PLAYER", "Rage_PLAYER"}) {
        SCOPED_TRACE(lesson);
        player.wait_for("CanvasBattleTutorial");
        // The limit of five taps ends the loop should the lesson never count as read, and the
        // expectation below then reports it.
        for (int page = 0; page < 5 && !has_read(lesson); ++page) {
            player.tap("btn_tutorial");
        }
        EXPECT_TRUE(has_read(lesson));
        // While the first lesson is being closed, the second must still be unread; this is what
        // proves the order.
        EXPECT_FALSE(has_read("Rage_PLAYER") && lesson == "Cheer_PLAYER");
        // Longer than the playback's one-second look at the flag, so the next pass does not
        // mistake the old canvas for the new lesson.
        player.wait(1.1f);
    }
    battle.wait_for_turn();
    EXPECT_FALSE(has_read("SCHACH_PLAYER"));
}

} // namespace
