// When a check after a move fells its king: by the life that the board gives the king before the checking
// pieces strike, whatever the reply says of it. In the flat scene they strike one by one, and a king that the
// first leaves without life falls before the second.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

struct Board {
    std::string scene;
    int mode;
};

struct Lives {
    std::string name;
    /// The king's life on the board when the battle is resumed, and in the reply of the turn.
    int board, reply;
    /// How many pieces give check.
    size_t checkers;
    bool falls_in_3d, falls_flat;
};

} // namespace

TEST(CheckFall, AfterAMoveTheKingFallsByTheLifeThatTheBoardGivesItBeforeTheStrike) {
    const Lives table[] = {
        // The strike leaves it without life, and the reply agrees: it stands all the same.
        {"struck down", 1, 0, 1, false, false},
        // Without life on the board, although the reply keeps it alive.
        {"lifeless on the board", 0, 40, 1, true, true},
        // The first of two checking pieces leaves it without life: the flat scene's second finds it so.
        {"struck down by the first of two", 1, 0, 2, false, true},
    };
    // The player's move in the 3D scene, and the computer's answer in the flat one.
    for (const auto& [where, answer] :
         {std::pair{Board{"Tavrinel3D", 0}, false}, std::pair{Board{"Tavrinel", 1}, true}}) {
        {
            for (const Lives& lives : table) {
                SCOPED_TRACE(fmt::format(
                    "{} mode {}, {}, {}", where.scene, where.mode,
                    answer ? "the answer checks the own king" : "the move checks the enemy's", lives.name));
                const PieceId king = answer ? 5 : 113;
                const std::vector<protocol::Battle_chess> checkers =
                    answer ? std::vector<protocol::Battle_chess>{{112}, {111}}
                           : std::vector<protocol::Battle_chess>{{4}, {3}};
                Player player;
                player.options.battle_scene = where.scene;
                BattleDriver battle(player);
                battle.skip_lessons();
                player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
                    root.data.battledata.piece(king).CARD_HEALTH = lives.board;
                });
                battle.resume(where.mode, [](server::BattleRecord& record) {
                    record.turns = {{13, {4, 5}}, {105, {6, 5}}};
                });
                ASSERT_EQ(BattleDriver::board().piece(king).CARD_HEALTH, lives.board);
                player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                    protocol::Battledata& data = root.data.battledata;
                    ASSERT_EQ(
                        data.battle_info.battle_chess_to_enemy + data.battle_info.battle_chess_to_player, 0);
                    data.piece(king).CARD_HEALTH = lives.reply;
                    const std::vector listed(checkers.begin(), checkers.begin() + lives.checkers);
                    if (answer) {
                        data.battle_info.battle_chess_to_player = 1;
                        data.battle_info.battle_chess_enemy = listed;
                    } else {
                        data.battle_info.battle_chess_to_enemy = 1;
                        data.battle_info.battle_chess_player = listed;
                    }
                });
                bool fell = false;
                int lowest = lives.board;
                player.each_frame = [&] {
                    fell |= !BattleDriver::board().square_of(king).on_board();
                    lowest = std::min(lowest, BattleDriver::board().piece(king).CARD_HEALTH);
                };
                battle.enter({12, {4, 4}});
                battle.wait_for_turn();
                player.each_frame = {};
                EXPECT_EQ(fell, where.scene == "Tavrinel" ? lives.falls_flat : lives.falls_in_3d);
                // Every check strikes the king.
                EXPECT_LT(lowest, 1);
            }
        }
    }
}
