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
    ASSERT_NE(Api::GetInstance().getObject()->battledata.move_history.back().ID, 113);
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
    player.each_frame = [&] { moved |= player.find("pnl_player_8").position() != rook; };
    battle.enter({12, {3, 4}});
    battle.wait_for_turn();
    player.each_frame = {};
    EXPECT_FALSE(moved);
    EXPECT_THAT(battle.differences(), IsEmpty());
}

} // namespace
