// A card's passives count however many a reply lists: a blow played back reckons with each of them.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/boards.h"

using namespace journey;

TEST(PassiveLists, ASecondRecoilAfterThreePassivesStrikesTheAttackerToo) {
    // The defender 104 lists four passives, the fourth a second Recoil; the attacker 13 stands at its full
    // life, so its Leech gives nothing back.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        SCOPED_TRACE(name_of(where));
        Player player;
        player.options.battle_scene = where.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.piece(104).CARD_PASSIV = {
                {"Intimidate", 2}, {"Recoil", 7}, {"Rage", 1}, {"Recoil", 5}};
        });
        battle.resume(where.mode, [](server::BattleRecord& record) {
            BattleDriver::arm_for_a_duel(record);
            record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
        });
        const protocol::Player& attacker = BattleDriver::board().piece(13);
        ASSERT_EQ(attacker.CARD_HEALTH, attacker.CARD_MAX_HEALTH);
        const int before = attacker.CARD_HEALTH;
        int lowest = before;
        player.each_frame = [&] { lowest = std::min(lowest, BattleDriver::board().piece(13).CARD_HEALTH); };
        battle.enter({13, {5, 4}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(before - lowest, 7 + 5);
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}
