// What a check does to the checked king's life while it is played back: on the flat scene's board the action
// panels count each strike down on it, whereas the 3D scene, in each of its views, only shows the strikes and
// leaves the life to the reply.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

TEST(CheckLife, OnlyTheFlatScenesPanelsCountACheckDownOnTheKing) {
    struct Case {
        const char* scene;
        int mode;
        /// The reply lists the queen twice among the pieces that give check.
        bool listed_twice;
    };
    const Case cases[] = {{"Tavrinel3D", 0, false}, {"Tavrinel3D", 1, false}, {"Tavrinel3D", 2, true},
                          {"Tavrinel3D", 1, true},  {"Tavrinel", 1, false},   {"Tavrinel", 1, true}};
    for (const Case& branch : cases) {
        SCOPED_TRACE(fmt::format("{} mode {}{}", branch.scene, branch.mode, branch.listed_twice ? ", twice" : ""));
        const bool flat = branch.scene == std::string_view("Tavrinel");
        Player player;
        player.options.battle_scene = branch.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        // The queen strikes the king for 30 of its 200; the server lets the check pass without damage.
        battle.resume(branch.mode, [](server::BattleRecord& record) {
            for (auto* army : {&record.player, &record.enemy}) {
                for (server::Soldier& soldier : army->soldiers) {
                    soldier.passives.clear();
                }
            }
            record.player.soldiers[3].attack = 30;
            record.enemy.soldiers[4].health = 200;
            record.turns = {{13, {4, 5}}, {106, {6, 6}}};
        });
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            ASSERT_EQ(data.battle_info.battle_chess_to_enemy, 1);
            ASSERT_THAT(data.battle_info.battle_chess_player, ::testing::ElementsAre(protocol::Battle_chess{4}));
            if (branch.listed_twice) {
                data.battle_info.battle_chess_player.push_back({4});
            }
            data.piece(113).CARD_HEALTH = 200;
        });
        ASSERT_EQ(BattleDriver::board().piece(113).CARD_HEALTH, 200);
        int lowest = 200;
        player.each_frame = [&] { lowest = std::min(lowest, BattleDriver::board().piece(113).CARD_HEALTH); };
        battle.enter({4, {5, 8}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(lowest, flat ? 200 - (branch.listed_twice ? 60 : 30) : 200);
        EXPECT_TRUE(BattleDriver::board().square_of(113).on_board());
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

} // namespace
