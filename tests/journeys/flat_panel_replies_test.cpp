// The flat scene's action panels against a reply that our server would not send: an opposing Punch that its
// target's defences swallow.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::ElementsAre;
using enum rules::PassiveType;

namespace {

class FlatPanelReplies : public ::testing::Test {
protected:
    FlatPanelReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    /// The texts of the popups beside the panels until the playback is over; `watch` looks at every frame.
    std::vector<std::string> panel_popups(const std::function<void()>& watch) {
        std::vector<Object> seen;
        std::vector<std::string> texts;
        player.each_frame = [&] {
            watch();
            if (!player.sees("PlayerAction_Panel/Card") && !player.sees("EnemyAction_Panel/Card")) {
                return;
            }
            for (const Object& popup : player.find_all("value_popup")) {
                if (std::ranges::find(seen, popup) == seen.end()) {
                    seen.push_back(popup);
                    texts.push_back(popup["Text"].text());
                }
            }
        };
        battle.wait_for_turn();
        player.each_frame = {};
        return texts;
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatPanelReplies, TheOpposingSidesPunchShowsTheDefencesButNoSum) {
    // The cards carry a Punch that the server does not know of, so the computer does not use it.
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.piece(3).CARD_EFFECTS = {{"Shield", 4}};
        for (PieceId id = 101; id <= 116; ++id) {
            root.data.battledata.piece(id).CARD_Skills = {{.SKILL_TYP = "Punch", .SKILL_ATT = 10, .SKILL_ENERGY = 2}};
        }
    });
    battle.resume(1, [](server::BattleRecord& record) {
        record.player.soldiers[1].passives = {{Bodyguard, 6}};
        record.turns = {{13, {4, 5}}, {105, {6, 5}}};
    });
    const int life = BattleDriver::board().piece(3).CARD_HEALTH;
    // The computer's answer punches the player's bishop from afar.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        protocol::move_history& answer = root.data.battledata.move_history.back();
        ASSERT_FALSE(answer.PLAYER_HIT);
        ASSERT_EQ(answer.KILL_ID, 0);
        answer.SKILL_MOVE = {.typ = "Punch", .value = 10, .y = 1, .x = 3, .SKILL_MOVE_HITS = {{3, 1, 3}}};
    });
    int lowest = life;
    battle.enter({12, {4, 4}});
    const std::vector<std::string> told =
        panel_popups([&] { lowest = std::min(lowest, BattleDriver::board().piece(3).CARD_HEALTH); });
    // The defences in the order of the target's list, and the caster's energy; no sum.
    EXPECT_THAT(told, ElementsAre("-10", "+4", "+6", "-2"));
    EXPECT_EQ(lowest, life);
}

} // namespace
