// Replies unlike our server's that the game does not yet play back as it should. Each journey is disabled
// until the game passes it, and says what the player should see.

#include <gmock/gmock.h>

#include "client/core/state/user_state.h"
#include "journeys/reply_battle.h"

using namespace journey;

namespace {

class ReplyFaults : public ReplyPlayback {};

// The end window takes from the battle's last reply the items and the finished stories, as they are, also
// when the reply has none, and nothing else: the gold and the cards stay as the player had them.
TEST_F(ReplyFaults, DISABLED_TheEndWindowTakesOnlyTheItemsAndTheFinishedStories) {
    prepare(2, [](protocol::Battledata&) {});
    const int gold = user().Gold;
    const size_t cards = user().Player_inventory.size();
    player.network.edit_reply(
        "battleTurn",
        [](protocol::RootObject& root) {
            if (root.data.battledata.battle_info.battle_status == 1) {
                return;
            }
            root.data.userdata.user_gold += 9999;
            root.data.userdata.user_player_inventory.resize(1);
            root.data.userdata.user_item_inventory.clear();
            root.data.userdata.user_story_finnished.clear();
            root.data.battledata.reward.items = {{"COIN", 0, 50}};
        },
        1000);
    player.tap("autoplayButton_on");
    player.wait_for("TouchBlockEnd", 3000);
    EXPECT_EQ(user().Gold, gold);
    EXPECT_EQ(user().Player_inventory.size(), cards);
    EXPECT_TRUE(user().User_item_inventory.empty());
    EXPECT_TRUE(user().UserStoryFinnished.empty());
}

} // namespace
