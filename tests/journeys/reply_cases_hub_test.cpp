#include <gmock/gmock.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

Object cell(Player& player, const std::string& list, int index) {
    player.wait(0.3f);
    return player.wait_for(list).get<RecyclingList>().cell_at(index);
}

} // namespace

// A saved choice is the choice the player made, whatever the server's reply says of the UFO and the avatar:
// the hub flies the UFO chosen, with its bonus beside it.
TEST(ReplyCasesHub, ASavedUfoAndAvatarAreTheChosenOnesWhateverTheReplySays) {
    Player player;
    player.with_account([](server::Account& account) { account.level = 15; });
    player.start_at_hub();
    const int old_ufo = user().Player_ufo, old_avatar = user().Player_profil;
    player.tap("_UfoBonus");
    player.tap(cell(player, "playerProfilController", 2));
    player.tap("tab_ufo");
    player.tap(cell(player, "playerUfoController", 4));
    player.network.edit_reply("setSettings", [&](protocol::RootObject& root) {
        root.data.userdata.user_ufo = old_ufo;
        root.data.userdata.user_profil = std::to_string(old_avatar);
    });
    player.tap("btn_save");
    player.wait(0.5f);
    ASSERT_EQ(player.account().ufo, 5);
    EXPECT_EQ(user().Player_ufo, 5);
    EXPECT_EQ(user().Player_profil, player.account().avatar);
    EXPECT_NE(user().Player_profil, old_avatar);
    EXPECT_EQ(player.text_of("_UfoBonus/bonus_val"), "+6");
}
