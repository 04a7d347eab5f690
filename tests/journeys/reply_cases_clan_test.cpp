#include <gmock/gmock.h>

#include "journeys/harness/player.h"
#include "support/crypto.h"

using namespace journey;

// Once the server lets the player go, the player is out of the clan, whatever the reply still says of it: the
// panel shows the clans to join, the search and the founding form, asks for the clan list and for no member
// list.
TEST(ReplyCasesClan, AnAcceptedLeaveEndsTheMembershipWhateverTheReplyStillSays) {
    Player player;
    player.start_at_hub();
    player.tap("btn_clan");
    player.wait_for_scene("Clan");
    player.tap("btn_found");
    player.type("inputClanName", "Schach");
    player.type("inputClanDesc", "We play at dawn.");
    player.tap("planet_12");
    player.tap("btn_invite");
    player.tap("btn_create");
    EXPECT_EQ(player.text_of("clanName"), "Schach");
    const int clan = user().ClanId;

    player.network.edit_reply("leaveClan", [clan](protocol::RootObject& root) {
        root.data.userdata.clan_name = support::base64_encode("Schach");
        root.data.userdata.clan_id = clan;
    });
    const int members_asked = player.network.count("getClanInfo"),
              clans_asked = player.network.count("showClans");
    player.tap("leaveClan");
    player.wait(1);
    EXPECT_FALSE(user().InClan);
    EXPECT_EQ(user().ClanId, 0);
    EXPECT_EQ(user().ClanName, "");
    EXPECT_TRUE(player.sees("newClanInfo"));
    EXPECT_FALSE(player.sees("aktivClanInfo"));
    EXPECT_EQ(player.network.count("getClanInfo"), members_asked);
    EXPECT_EQ(player.network.count("showClans"), clans_asked + 1);
}
