/*
 * Plays the clan screen through one simulated player who taps and types, while API clients act as
 * the other accounts on the same server. What those peers do reaches the player's screen with a
 * later request, so many checks compare network counts to tell a fresh load from a mere redraw.
 * Other checks read the shown texts and the client's own user() state. Joins name clan 1, which
 * relies on each test starting with a server of its own where the first clan founded gets that id.
 */
#include <gmock/gmock.h>

#include "client/core/state/texts.h"
#include "journeys/harness/player.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "support/crypto.h"
#include "testing/server/api_client.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::ApiClient;

namespace {

// The avatar is written straight into the server's account before the client is built, so a peer
// needs no screen or sign-in steps. The client uses the player's server address, hence whatever it
// asks changes the world that the player sees.
ApiClient peer(Player& player, const std::string& name, int avatar = 1) {
    const server::Credentials account = player.server.create_account(name);
    player.server.edit_account(account.user_id, [&](server::Account& own) { own.avatar = avatar; });
    return ApiClient(player.server.url(), account);
}

// The request body carries name and description as Base64, so umlauts and question marks travel
// unharmed. The status decides how others get in: with 1 a join takes effect at once, as Star
// Rooks shows in the search journey, and with 2 it becomes a request that waits for an answer.
void found(ApiClient& leader, const std::string& name, int planet, int status) {
    const protocol::ClanBody body{support::base64_encode(name), support::base64_encode("We fly at dawn."),
                                  planet, status};
    leader.ask(ApiLinks::CreateClan, {}, protocol::to_json(body));
}

// The pause comes before the lookup, so that a list still being refilled after the last tap is not
// read too early. Rows count from 0.
Object cell(Player& player, const std::string& list, int index) {
    player.wait(0.3f);
    return player.wait_for(list).get<RecyclingList>().cell_at(index);
}

} // namespace

TEST(ClanLife, ALeaderFoundsRunsAndDissolvesAClan) {
    Player player;
    player.start_at_hub();
    player.tap("btn_clan");
    player.wait_for_scene("Clan");
    player.shot("none");
    player.tap("btn_found");
    // The fields take more than the form allows, so that the form can refuse it; what was typed stays.
    for (const auto& [name, description] : {std::pair(std::string(33, 'x'), std::string("Fine.")),
                                            std::pair(std::string("Fine"), std::string(200, 'y'))}) {
        // Each pair breaks one field and leaves the other acceptable, 33 letters in the name or
        // 200 in the description, so a refusal can be pinned to that field.
        player.type("inputClanName", name);
        player.type("inputClanDesc", description);
        player.tap("btn_create");
        player.tap("btn_ok");
        // A count of zero shows that the form itself refused, before anything was sent.
        EXPECT_EQ(player.network.count("createClan"), 0);
        EXPECT_EQ(player.find("inputClanName").get<TextField>().value, name);
        EXPECT_EQ(player.find("inputClanDesc").get<TextField>().value, description);
    }
    // Both texts are acceptable now, tag, quotes and emoji included, yet the form still refuses.
    // The same texts go through once a planet and an entry rule have been tapped.
    player.type("inputClanName", "<b>\"Night\" Owls 🦉");
    player.type("inputClanDesc", "We hunt kings after dark.");
    player.tap("btn_create");
    player.tap("btn_ok");
    EXPECT_EQ(player.network.count("createClan"), 0);
    player.tap("planet_12");
    player.tap("btn_invite");
    player.shot("form");
    player.tap("btn_create");
    EXPECT_EQ(player.text_of("clanName"), "<b>\"Night\" Owls 🦉");
    // Founding costs 50 diamonds, taken once: the three refused attempts before it were free.
    EXPECT_EQ(user().Diamand, content().starter.diamonds - 50);

    // The clan was founded by invitation, so both joins wait as requests until the leader answers
    // them.
    ApiClient friendly = peer(player, "Rosalind", 22), pushy = peer(player, "Malvolio", 34);
    friendly.ask(ApiLinks::JoinClan, {{"ClanId", 1}});
    pushy.ask(ApiLinks::JoinClan, {{"ClanId", 1}});
    player.tap("clan_InviteButton");
    player.shot("requests");
    // Row 1 is answered before row 0, so the second tap finds its request at the expected index
    // even if the first answer removes a row.
    player.tap(cell(player, "clan_InviteScrollerController", 1)["btn_decline"]);
    player.tap(cell(player, "clan_InviteScrollerController", 0)["btn_accept"]);
    player.wait_for("no_invites");
    player.tap("clan_inviteWindow/btn_close");
    // The new member shows once the panel is shown afresh, as closing the clan dialog does, and not when
    // the requests are looked at again.
    const int asked = player.network.count("getClanInfo");
    player.tap("clan_InviteButton");
    player.wait(0.3f);
    // One request for each opening of the window: looking again does ask for the invitations, but
    // not for the members.
    EXPECT_EQ(player.network.count("getClanInvites"), 2);
    player.tap("clan_inviteWindow/btn_close");
    EXPECT_EQ(player.find_all("KickButton").size(), 0);
    player.tap("clan_EditButton");
    player.tap("clan_form/btn_close");
    player.wait(0.3f);
    EXPECT_EQ(player.network.count("getClanInfo"), asked + 1);
    // Two members and one button: the leader's own row offers no kick, so the count of these
    // buttons stands for the count of other members.
    EXPECT_EQ(player.find_all("KickButton").size(), 1);
    player.shot("leader");

    player.tap("clan_EditButton");
    player.tap("planet_20");
    // The form opens with the clan's present entry rule marked, and choosing another moves the
    // mark instead of adding a second one.
    EXPECT_TRUE(player.sees("btn_invite/Focus"));
    player.tap("btn_closed");
    EXPECT_TRUE(player.sees("btn_closed/Focus") && !player.sees("btn_invite/Focus"));
    player.shot("edit");
    player.tap("btn_public");
    player.tap("btn_edit");
    // Closed was chosen on the way, but only the choice standing at the time of saving counts. The
    // client keeps this status as text, unlike the icon, which is a number.
    EXPECT_EQ(user().Clan_status, "1");
    player.tap("btn_description");
    EXPECT_EQ(player.text_of("ClanDESC"), "We hunt kings after dark.");
    EXPECT_EQ(user().Clan_icon, 20);
    player.shot("description");
    player.tap("ClanChatWindow/btn_close");

    // A refused leave gives the server's reason, and then says in these words in every language that members
    // remain.
    player.network.edit_reply("leaveClan", [](protocol::RootObject& root) {
        root.data.error = {.info = "Le clan a encore des membres", .id = 0};
    });
    player.tap("leaveClan");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), "Le clan a encore des membres");
    player.tap("btn_ok");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"),
              "Der Clan kann aufgrund noch bestehender Mitglieder nicht aufgelöst werden.");
    player.shot("refused-leave");
    player.tap("btn_ok");
    EXPECT_TRUE(user().InClan);
    player.tap("KickButton");
    // Counted before the confirmation, so that the one extra load belongs to the confirmed kick.
    const int before_kick = player.network.count("getClanInfo");
    player.tap("btn_yes");
    player.wait(0.3f);
    EXPECT_EQ(player.network.count("getClanInfo"), before_kick + 1);
    EXPECT_EQ(player.find_all("KickButton").size(), 0);
    // With the last other member gone the same button succeeds, and the screen falls back to its
    // notice for an empty clan list.
    player.tap("leaveClan");
    player.wait_for("no_clans");
    EXPECT_EQ(friendly.ask(ApiLinks::GetpossibleClans).userdata.clan_name, "");
}

TEST(ClanLife, APlayerSearchesAsksWithdrawsAndJoins) {
    Player player;
    ApiClient prospero = peer(player, "Prospero", 12), viola = peer(player, "Viola", 46);
    found(prospero, "Star Rooks", 4, 1);
    found(viola, "Über??? Pawns", 17, 2);
    int avatar = 0;
    for (const char* name : {"Ariel", "Caliban", "Miranda", "Trinculo"}) {
        // The joins lie 20 minutes apart, and time passes after the last one too. When the loop
        // ends they are 80, 60, 40 and 20 minutes old.
        peer(player, name, avatar += 9).ask(ApiLinks::JoinClan, {{"ClanId", 1}});
        player.pass_time(20min);
    }
    player.start_at("Clan");
    player.shot("list");

    player.type("searchValue", "Über???"); // its Base64 holds a slash
    player.tap("btn_search");
    const int searches = player.network.count("showClans");
    player.tap(cell(player, "clanScroller", 0)["btn_join"]);
    // The request is told of once the profile is loaded again; until then the clans are on offer.
    EXPECT_EQ(cell(player, "clanScroller", 0)["theclanName"].text(), "Star Rooks");
    // The join causes one more list request, and its first row no longer matches the typed text,
    // so the search does not narrow this list.
    EXPECT_EQ(player.network.count("showClans"), searches + 1);
    EXPECT_FALSE(player.sees("clan_invite_to"));
    // Starting afresh loads the profile again, which is what brings the pending request onto the
    // screen.
    player.start_at("Clan");
    player.shot("request");
    EXPECT_EQ(player.text_of("txt_invite_to_info"), tr(2209, "Über??? Pawns"));
    // Taken before the withdrawal, to show that withdrawing does not fetch the clans by itself.
    const int offers = player.network.count("showClans");
    player.tap("btn_withdraw");
    // The panel closes until the screen is opened again.
    player.wait(0.3f);
    EXPECT_FALSE(player.sees("clanInfo"));
    EXPECT_EQ(player.network.count("showClans"), offers);
    player.tap("btn_back");
    player.wait_for_scene("MainScreen");
    player.tap("btn_clan");
    player.wait_for_scene("Clan");
    // This clan has status 1, so the same button now makes the player a member without any
    // request.
    player.tap(cell(player, "clanScroller", 0)["btn_join"]);

    EXPECT_EQ(player.text_of("clanName"), "Star Rooks");
    // From an hour on an age is given in whole hours, below that in minutes: row 1 reads 1, and
    // row 4, the last of the four to join, reads 20.
    EXPECT_EQ(cell(player, "clanUserScroller", 0)["clanUserActivityTime"].text(), tr(2203, 1));
    EXPECT_EQ(cell(player, "clanUserScroller", 4)["clanUserActivityTime"].text(), tr(2202, 20));
    EXPECT_FALSE(player.sees("KickButton") || player.sees("clan_EditButton"));
    player.shot("member");
    player.tap("btn_bonus");
    EXPECT_FALSE(player.sees("adblock_1"));
    EXPECT_TRUE(player.sees("adblock_2"));
    player.shot("bonus");
    player.tap("clan_bonusWindow/btn_close");

    player.tap("btn_back");
    player.wait_for_scene("MainScreen");
    player.shot("clan-planet");
    // A refused member list is told and then read as it came: without a clan section the description and the
    // members are gone until the next list.
    player.network.refuse("getClanInfo");
    player.tap("btn_clan");
    player.tap("btn_ok");
    EXPECT_EQ(player.text_of("clanName"), "Star Rooks");
    EXPECT_EQ(user().Clan_desc, "");
    EXPECT_EQ(player.wait_for("clanUserScroller").get<RecyclingList>().count(), 0);
}

// A clan is found by its name in whatever case its letters are typed.
TEST(ClanLife, ASearchFindsAClanWhateverTheCaseOfItsLetters) {
    Player player;
    ApiClient viola = peer(player, "Viola", 46), orsino = peer(player, "Orsino", 12);
    found(viola, "Über Pawns", 17, 1);
    // The second clan matches neither typed text, so a search that filters nothing would fail the
    // count of 1.
    found(orsino, "Stern", 4, 1);
    player.start_at("Clan");
    // The first text is a lower-case beginning, the second the whole name in capitals. The Ü lies
    // outside ASCII, so folding plain letters alone would not find the clan.
    for (const char* typed : {"über", "ÜBER PAWNS"}) {
        SCOPED_TRACE(typed);
        player.type("searchValue", typed);
        player.tap("btn_search");
        // In the second round the list already holds the expected row, so without this pause the
        // old result could pass for the new one.
        player.wait(0.3f);
        ASSERT_EQ(player.wait_for("clanScroller").get<RecyclingList>().count(), 1);
        EXPECT_EQ(cell(player, "clanScroller", 0)["theclanName"].text(), "Über Pawns");
    }
}

TEST(ClanLife, ALanguageWithoutTextsShowsBareCountsAndTheRowsOwnWords) {
    Player player;
    ApiClient prospero = peer(player, "Prospero", 12);
    found(prospero, "Star Rooks", 4, 1);
    peer(player, "Ariel", 9).ask(ApiLinks::JoinClan, {{"ClanId", 1}});
    player.pass_time(3h);
    player.start_at_hub();
    // Set once the hub is up and before the clan scene opens, so that the scene builds its labels
    // and rows in a language that has no texts.
    user().User_language = "nl";
    player.tap("btn_clan");
    player.wait_for_scene("Clan");
    const Object clan = cell(player, "clanScroller", 0);
    // The rows, made after the scene's labels were filled, keep their template's words.
    EXPECT_EQ(clan["theClanMembers"].text(), "2 Mitglieder");
    EXPECT_EQ(clan["btn_join"]["2206_join"].text(), "Beitreten");
    player.tap(clan["btn_join"]);

    std::vector<std::string> ages, levels;
    for (int row = 0; row < 3; ++row) {
        const Object age = cell(player, "clanUserScroller", row)["clanUserActivityTime"];
        ages.push_back(age.text());
        levels.push_back(cell(player, "clanUserScroller", row)["clanlvl"].text());
        // Two members joined three hours ago. Without a text to wrap it their age is the bare
        // number, which keeps its yellow colour. The player has just joined and reads as online.
        if (age.text() == "3") {
            EXPECT_TRUE(age.get<Graphic>().color == (Color{1, 0.92f, 0.016f}));
        }
    }
    EXPECT_THAT(ages, ::testing::Contains("3").Times(2));
    // "ONLINE" and "Level: " read the same in every language.
    EXPECT_THAT(ages, ::testing::Contains("ONLINE"));
    EXPECT_THAT(levels, ::testing::Each("Level: 1"));

    // The labels that the scene's language setter fills go empty in that language.
    Object title = player.find("5_clan");
    // The label gets a text first, so that finding it empty proves that the setter wrote to it.
    title.set_text("Clan");
    player.find("Scripts").get<Common_LanguageSetter>().fill_labels();
    EXPECT_EQ(title.text(), "");
}
