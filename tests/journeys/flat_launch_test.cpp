/*
 * Follows skills on the board from cast to end: the sounds of a thrown Bomb, and how long a
 * Shield's value stays in sight. Each test resumes a battle whose record gives the pieces their
 * skill and energy, enters a move with a cast, and watches frame by frame, since effects come and
 * go before the turn returns to the player.
 */
#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using enum rules::SkillType;

namespace {

/// Skills on the flat scene's board, beyond their timings.
class FlatLaunch : public ::testing::Test {
protected:
    FlatLaunch() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatLaunch, TheOpposingSidesBombIsThrownWithTwoSoundsAtOnce) {
    // The computer answers with a Bomb, and the player's own Bomb goes first.
    battle.resume(1, [](server::BattleRecord& record) {
        std::vector<server::Soldier*> bombers{&record.player.soldiers[12]};
        // Every opposing piece gets the Bomb, so whichever one the computer chooses to play has it
        // at hand.
        for (server::Soldier& soldier : record.enemy.soldiers) {
            bombers.push_back(&soldier);
        }
        for (server::Soldier* soldier : bombers) {
            soldier->skills = {{Bomb, rules::Kind::Queen, 30, 1}};
            soldier->energy = 5;
        }
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
    std::vector<std::pair<double, std::string>> heard;
    player.each_frame = [&] {
        // The mixer's list just grows here, so heard.size() is the first sound not yet noted. Each
        // sound gets the time of the frame in which it is first found, and two in one frame get
        // equal times.
        for (size_t i = heard.size(); i < player.mixer.played.size(); ++i) {
            heard.emplace_back(world().time.steady, player.mixer.played[i]);
        }
    };
    battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
    battle.wait_for_turn();
    // The callback refers to a local of this test, while player outlives the test's body.
    player.each_frame = {};
    // If the computer answered otherwise, the counts below would say nothing about its throw.
    ASSERT_EQ(Api::GetInstance().getObject()->battledata.move_history.back().SKILL_MOVE.typ, "Bomb");
    std::vector<double> throws;
    for (const auto& [at, sound] : heard) {
        if (sound == "Mobile_Game_Skill_Throw") {
            throws.push_back(at);
        }
    }
    // One throw for the player's Bomb and two for the answer, these in the same frame and more
    // than a second after the first.
    ASSERT_EQ(throws.size(), 3);
    EXPECT_GT(throws[1], throws[0] + 1);
    EXPECT_EQ(throws[2], throws[1]);
}

TEST_F(FlatLaunch, AShieldsValueStaysAfterTheShieldHasGone) {
    battle.resume(1, [](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{Shield, rules::Kind::Queen, 30, 1}};
        record.player.soldiers[12].energy = 5;
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
    // Piece 13 steps to {4, 5} and shields its neighbour 12, which the record has put on {4, 4}.
    battle.enter({13, {4, 5}, rules::Cast{Shield, {4, 4}}});
    player.wait_until("the value", [&] { return player.sees("value_popup"); });
    EXPECT_TRUE(player.sees("fx_Shield"));
    player.wait_until("the shield's end", [&] { return !player.sees("fx_Shield"); });
    EXPECT_TRUE(player.sees("value_popup"));
    battle.wait_for_turn();
    EXPECT_FALSE(player.sees("value_popup"));
}

} // namespace
