// The value that a skill strikes with while the playback counts on the board, before the reply takes over.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using enum rules::SkillType;

namespace {

TEST(CardSkillValues, ABowStrikesOnTheBoardWithTheValueOnTheCastersCard) {
    Player player;
    player.options.battle_scene = "Tavrinel3D";
    BattleDriver battle(player);
    battle.skip_lessons();
    // The card on the device says 10 where the server counts 30, and the reply's record names a value of its
    // own. During the playback the board counts the card's 10; a name that the card does not carry counts
    // nothing, and the first change is the reply's own.
    const std::pair<const char*, int> records[] = {{"Bow", 10}, {"Punch", 30}};
    for (const auto& [name, first_loss] : records) {
        SCOPED_TRACE(name);
        battle.resume(1, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{Bow, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.enemy.soldiers[12].health = 100;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        scripts().get<Battle_FieldPlayers>().edit(13).CARD_Skills.at(0).SKILL_ATT = 10;
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            auto& history = root.data.battledata.move_history;
            history.at(history.size() - 2).SKILL_MOVE.typ = name;
            history.at(history.size() - 2).SKILL_MOVE.value = 99;
        });
        const int before = BattleDriver::board().piece(105).CARD_HEALTH;
        std::optional<int> first;
        player.each_frame = [&] {
            const int now = BattleDriver::board().piece(105).CARD_HEALTH;
            if (!first && now != before) {
                first = before - now;
            }
        };
        battle.enter({13, {4, 5}, rules::Cast{Bow, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(first, first_loss);
        EXPECT_EQ(BattleDriver::board().piece(105).CARD_HEALTH, before - 30);
    }
}

} // namespace
