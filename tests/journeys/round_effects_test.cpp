// The round's effects on the flat board: with the action panels each is told on its piece's panel, which
// counts its life down; without them the lives wait for the reply, and only a piece that dies of one leaves.

#include <gmock/gmock.h>

#include "client/battle2d/action_kill_hit.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

struct Effects {
    std::string name;
    /// The stored animation mode.
    int mode;
    /// Whose entry carries them: the player's move or the computer's answer.
    bool answer;
    PieceId piece;
    int life;
    std::vector<protocol::STATS_CHANGE> changes;
    /// The lowest life that the board gives the piece while the round plays, and whether it leaves.
    int lowest;
    bool leaves;
    /// The popups that tell the changes' values.
    std::vector<std::string> told;
};

} // namespace

TEST(RoundEffects, OnTheFlatBoardOnlyThePanelsCountTheLivesDownAndAPieceThatDiesLeavesOnce) {
    const Effects table[] = {
        {"poison told", 1, false, 106, 40, {{"Poison", 106, 5, false}}, 35, false, {"-5"}},
        {"poison without panels", 0, false, 106, 40, {{"Poison", 106, 5, false}}, 40, false, {}},
        {"poison in the 3D scene's quickest mode", 2, false, 106, 40, {{"Poison", 106, 5, false}}, 40, false, {}},
        // The second tick finds the piece with 5 left and takes 10; it leaves with none.
        {"two ticks, the second kills",
         1,
         false,
         104,
         15,
         {{"Poison", 104, 10, false}, {"Poison", 104, 10, true}},
         -5,
         true,
         {"-10", "-10"}},
        {"a kill without panels", 0, false, 104, 15, {{"Poison", 104, 30, true}}, 0, true, {}},
        // Only poison has a number; another kind is counted all the same.
        {"fire on the own side", 1, true, 3, 40, {{"fireblast", 3, 4, false}}, 36, false, {}},
    };
    for (const Effects& effects : table) {
        SCOPED_TRACE(effects.name);
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.battledata.piece(effects.piece).CARD_HEALTH = effects.life;
        });
        battle.resume(effects.mode, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}}, {105, {6, 5}}};
        });
        ASSERT_EQ(BattleDriver::board().piece(effects.piece).CARD_HEALTH, effects.life);
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            ASSERT_GE(data.move_history.size(), 2u);
            (effects.answer ? data.move_history.back() : data.move_history.end()[-2]).STATS_CHANGE =
                effects.changes;
            // The server keeps the piece as it was, but for a death.
            data.piece(effects.piece).CARD_HEALTH = effects.leaves ? 0 : effects.life;
        });
        int lowest = effects.life;
        int walks = 0;
        bool on_board = true;
        std::vector<Object> popups;
        std::vector<std::string> told;
        player.each_frame = [&] {
            lowest = std::min(lowest, BattleDriver::board().piece(effects.piece).CARD_HEALTH);
            const bool now = BattleDriver::board().square_of(effects.piece).on_board();
            walks += on_board && !now;
            on_board = now;
            for (const Object& popup : player.find_all("value_popup")) {
                const std::string text = popup["Text"].text();
                const bool of_a_change = std::ranges::any_of(effects.changes, [&](const auto& change) {
                    return text == fmt::format("-{}", change.value);
                });
                if (of_a_change && std::ranges::find(popups, popup) == popups.end()) {
                    popups.push_back(popup);
                    told.push_back(text);
                }
            }
        };
        battle.enter({12, {4, 4}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(lowest, effects.lowest);
        EXPECT_EQ(walks, effects.leaves ? 1 : 0);
        EXPECT_EQ(BattleDriver::board().piece(effects.piece).CARD_HEALTH, effects.leaves ? 0 : effects.life);
        EXPECT_EQ(told, effects.told);
    }
}
