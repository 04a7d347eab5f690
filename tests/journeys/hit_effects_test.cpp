// A blow that the defender survives, in a reply whose entry also names a piece as taken: that piece strikes or
// takes the blow with the effects that the reply gives it.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/boards.h"
#include "journeys/online_fixture.h"

using namespace journey;

namespace {

struct Case {
    std::string name;
    /// What the entry names as taken, and the effects that the reply gives it.
    int named;
    std::vector<protocol::CARDEFFECTS> effects;
    /// What the blow takes off the defender's 40 lives.
    int blow;
};

TEST(HitEffects, ThePieceThatAHitsEntryNamesAsTakenFightsWithTheEffectsOfTheReply) {
    // Pawn 13 with an attack of 12 strikes pawn 104, which lives on; no piece has a passive, so no aura reaches
    // either of them.
    const std::vector<Case> cases{
        {"the defender with a Shield", 104, {{"Shield", 7}}, 12 - 7},
        // The own move works the auras out anew before the blow, which would take the Cheer off again.
        {"the attacker with a Cheer", 13, {{"Cheer", 4}}, 12 + 4},
        {"no piece", 999, {}, 12},
    };
    for (const Board& where : {Board{"Tavrinel", 1}, Board{"Tavrinel", 0}, Board{"Tavrinel", 2},
                               Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} mode {}, {}", where.scene, where.mode, each.name));
            Player player;
            player.options.battle_scene = where.scene;
            BattleDriver battle(player);
            battle.skip_lessons();
            battle.resume(where.mode, [](server::BattleRecord& record) {
                for (server::Soldier& soldier : record.player.soldiers) {
                    soldier.passives.clear();
                }
                for (server::Soldier& soldier : record.enemy.soldiers) {
                    soldier.passives.clear();
                }
                record.player.soldiers[12].attack = 12;
                record.enemy.soldiers[11].health = 40;
                record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
            });
            player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                protocol::Battledata& data = root.data.battledata;
                protocol::move_history& own = data.move_history.at(data.move_history.size() - 2);
                ASSERT_TRUE(own.PLAYER_HIT);
                own.KILL_ID = each.named;
                // The life that the reply hands over at the end is not the blow's.
                data.piece(104).CARD_HEALTH = 40;
                if (rules::is_piece_id(each.named)) {
                    data.piece(each.named).CARD_EFFECTS = each.effects;
                }
            });
            int lowest = 40;
            player.each_frame = [&] { lowest = std::min(lowest, BattleDriver::board().piece(104).CARD_HEALTH); };
            battle.enter({13, {5, 4}});
            battle.wait_for_turn();
            player.each_frame = {};
            EXPECT_EQ(40 - lowest, each.blow);
            EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
        }
    }
}

class OnlineHitEffects : public Online {};

TEST_F(OnlineHitEffects, TheHostsHitMeetsTheShieldThatTheReplyGivesThePieceItNamesAsTaken) {
    // The host's pawn 13 strikes the guest's pawn 106, which lives on; the reply that brings the blow names 106
    // as taken too and gives it a Shield of 7.
    begin(as_guest);
    peer.move({13, {4, 5}});
    battle.wait_for_turn();
    const size_t shown = BattleDriver::board().entries_shown();
    play({106, {5, 6}});
    // The board holds the reply of the guest's own move.
    player.wait_until("the guest's move", [&] { return BattleDriver::board().entries_shown() > shown; });
    const int before = BattleDriver::board().piece(106).CARD_HEALTH;
    player.network.edit_reply(
        "getOnlineBattleStatus",
        [&](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            if (data.move_history.empty() || data.move_history.back().ID != 13 ||
                !data.move_history.back().PLAYER_HIT) {
                return;
            }
            data.move_history.back().KILL_ID = 106;
            data.piece(106).CARD_EFFECTS = {{"Shield", 7}};
            data.piece(106).CARD_HEALTH = before;
        },
        1000);
    const rules::Fighter attacker = BattleDriver::board().fighter(13);
    int lowest = before;
    player.each_frame = [&] { lowest = std::min(lowest, BattleDriver::board().piece(106).CARD_HEALTH); };
    peer.move({13, {5, 6}});
    battle.wait_for_turn();
    player.each_frame = {};
    int blow = attacker.attack - 7;
    for (const rules::Effect& effect : attacker.effects) {
        blow += effect.type == rules::EffectType::Cheer        ? effect.value
                : effect.type == rules::EffectType::Intimidate ? -effect.value
                                                               : 0;
    }
    EXPECT_EQ(before - lowest, std::max(blow, 0));
    EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
}

} // namespace
