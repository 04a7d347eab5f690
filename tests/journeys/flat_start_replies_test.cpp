// What the flat scene takes from a battle's first reply: of the account only what the kind of battle spends,
// the bonus badges, and the story's bonus as the battle was chosen or, once resumed, as the reply names it.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

// Sets the scene and skips the lessons but starts no battle, because the edits of the first reply
// must come before it.
class FlatStartReplies : public ::testing::Test {
protected:
    FlatStartReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatStartReplies, AStoryStartTakesItsEnergyAndShowsTheBonusOfTheChosenDifficulty) {
    player.network.edit_reply("startBattle", [](protocol::RootObject& root) {
        protocol::Userdata& account = root.data.userdata;
        // Three balances are changed, but a story battle spends only the battery. That one must be
        // taken over, while the gold and the arena energy keep what the account had.
        account.user_battery = 20;
        account.user_gold = 123456;
        account.user_arena_energy = 0;
        // Contradicts the chosen difficulty 0 on purpose. Were the reply's word followed, the
        // badges would not read "+0%": a resumed battle shows "+15%" for "extreme".
        root.data.battledata.reward.reward_storyTyp = "extreme";
        root.data.battledata.eventbonus = {{"Attack", "Ghost", 10}, {"Health", "Robot", 5}, {"Energy", "Beast", 99}};
    });
    battle.start_mission(101, 0);
    EXPECT_EQ(user().Battery, 20);
    EXPECT_NE(user().Gold, 123456);
    EXPECT_NE(user().User_arena_energy, 0);
    EXPECT_EQ(player.text_of("StoryBonus_ATT_VAL"), "+0%");
    EXPECT_EQ(player.text_of("StoryBonus_HEALTH_VAL"), "+0%");
    // The badges follow the order of the reply's list: the first entry's 10 becomes "+10%", the
    // second's 5 becomes "+5%".
    EXPECT_EQ(player.text_of("eventBonus1/Val"), "+10%");
    EXPECT_EQ(player.text_of("eventBonus2/Val"), "+5%");
}

TEST_F(FlatStartReplies, AResumedStoryBattleShowsTheSmallerBonusOfTheDifficultyThatTheReplyNames) {
    const struct {
        const char* difficulty;
        const char* bonus;
    } table[] = {{"normal", "+0%"}, {"hard", "+5%"}, {"veryhard", "+10%"}, {"extreme", "+15%"}};
    for (const auto& [difficulty, bonus] : table) {
        SCOPED_TRACE(difficulty);
        // A new player for each row, so that no badge text is left over from the difficulty
        // before.
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.battledata.reward.reward_storyTyp = difficulty;
        });
        // The record is left as it is; the difficulty comes solely from the edited profile reply,
        // which therefore has to be set up first.
        battle.resume(0, [](server::BattleRecord&) {});
        EXPECT_EQ(player.text_of("StoryBonus_ATT_VAL"), bonus);
        EXPECT_EQ(player.text_of("StoryBonus_HEALTH_VAL"), bonus);
    }
}

} // namespace
