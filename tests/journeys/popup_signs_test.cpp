// How the battle's popups write their numbers: a 3D blow's defence of 0 bears no sign, and the flat board writes
// "-" before every stat change of the round, whatever the sign of its value.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

class PopupSigns : public ::testing::Test {
protected:
    /// Every own pawn and every enemy has 60 lives and no passives; the player moves pawn 14 and the computer
    /// answers with 105, which the reply changes.
    void prepare(const char* scene, int mode, const std::function<void(server::BattleRecord&)>& more) {
        player.options.battle_scene = scene;
        battle.skip_lessons();
        battle.resume(mode, [&](server::BattleRecord& record) {
            for (auto* army : {&record.player, &record.enemy}) {
                for (server::Soldier& soldier : army->soldiers) {
                    soldier.passives.clear();
                    soldier.health = 60;
                }
            }
            more(record);
            record.turns = {{13, {4, 5}}, {105, {6, 5}}};
        });
    }

    /// The texts of the popups, in the order in which they appear, while the turn plays.
    std::vector<std::string> popups_of(const rules::Turn& turn) {
        std::vector<Object> seen;
        std::vector<std::string> texts;
        player.each_frame = [&] {
            for (const Object& popup : player.find_all("value_popup")) {
                if (std::ranges::find(seen, popup) == seen.end()) {
                    seen.push_back(popup);
                    texts.push_back(popup["Text"].text());
                }
            }
        };
        battle.enter(turn);
        battle.wait_for_turn();
        player.each_frame = {};
        return texts;
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(PopupSigns, TheAnswersBombOnThe3DBoardTellsAZeroShieldBareAndTheBodyguardThatTheOwnMoveReckoned) {
    // Pawn 9 comes with a Shield of 0; pawn 10 beside it guards it with 6, which the own move reckons. The
    // answer's Bomb of the reply's 20 strikes it with the card's 12, while the reply's list says Bodyguard 0.
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.piece(9).CARD_EFFECTS = {{"Shield", 0}};
    });
    prepare("Tavrinel3D", 0, [](server::BattleRecord& record) {
        record.player.soldiers[9].passives = {{rules::PassiveType::Bodyguard, 6}};
        for (server::Soldier& soldier : record.enemy.soldiers) {
            soldier.skills = {{rules::SkillType::Bomb, rules::Kind::Queen, 12, 1}};
        }
    });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        root.data.battledata.move_history.back().SKILL_MOVE = {
            .typ = "Bomb", .value = 20, .y = 2, .x = 1, .SKILL_MOVE_HITS = {{9, 2, 1}}};
        root.data.battledata.piece(9).CARD_EFFECTS = {{"Bodyguard", 0}};
    });
    EXPECT_THAT(popups_of({14, {3, 6}}), ElementsAre("-12", "0", "+6"));
}

TEST_F(PopupSigns, TheFlatBoardWritesAMinusBeforeEveryStatChangeOfTheRound) {
    prepare("Tavrinel3D", 1, [](server::BattleRecord&) {});
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        root.data.battledata.move_history.back().STATS_CHANGE = {{"Heal", 104, -5, false},
                                                                 {"Poison", 3, 0, false}};
    });
    const std::vector<std::string> texts = popups_of({14, {3, 6}});
    ASSERT_GE(texts.size(), 2u);
    EXPECT_THAT(std::vector(texts.end() - 2, texts.end()), ElementsAre("--5", "-0"));
}

} // namespace
