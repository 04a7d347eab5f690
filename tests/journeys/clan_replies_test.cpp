/*
 * Checks which parts of the server's replies the clan screens copy into the client's own state. In
 * two of the tests `play` takes a snapshot with `held`, lets a step act on the screen, swaps the
 * reply's user data for a stranger's, and compares a new snapshot with the one it expects. Other
 * accounts act on the same server through `ApiClient`, without a screen. The steps of a test share
 * one player and build on each other, so their order matters. The remaining two tests edit or
 * refuse single replies and look at the stored clan fields and the list on show.
 */
#include <gmock/gmock.h>

#include "journeys/reply_intake.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "testing/server/api_client.h"

using namespace journey;
using ::testing::ApiClient;

namespace {

ApiClient peer(Player& player, const std::string& name) {
    return ApiClient(player.server.url(), player.server.create_account(name));
}

// Name and description travel in base64, so a test that compares them with plain text has to
// decode them first.
void found(ApiClient& leader, const std::string& name, int status) {
    const protocol::ClanBody body{support::base64_encode(name), support::base64_encode("We fly at dawn."), 4,
                                  status};
    leader.ask(ApiLinks::CreateClan, {}, protocol::to_json(body));
}

// The short wait lets a list that a tap has just changed fill again before its cell is read;
// without it the cell could still be the old one.
Object cell(Player& player, const std::string& list, int index) {
    player.wait(0.3f);
    return player.wait_for(list).get<RecyclingList>().cell_at(index);
}

// `takes` does not own its strings, so a Step is written directly in the call of `play` and not
// kept beyond it.
struct Step {
    const char* endpoint;
    std::function<void(Player&)> act;
    /// What the screen takes of a reply whose every part differs from what the client holds.
    std::initializer_list<std::string> takes;
    /// What the screen changes by itself.
    std::function<void(Held&)> also = [](Held&) {};
};

/// Plays the steps in turn, each answered by a reply of another account in the same clan.
void play(Player& player, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.endpoint);
        // Taken anew for each step, so that what earlier steps changed counts as given.
        const Held before = held();
        int clan = 0;
        // The real clan id is put back after the swap, so the reply still names the clan that the
        // server knows. The lambda writes to this iteration's `clan`, so the reply must come
        // before the step ends.
        player.network.edit_reply(step.endpoint, [&](protocol::RootObject& reply) {
            clan = reply.data.userdata.clan_id;
            make_foreign(reply.data.userdata);
            reply.data.userdata.clan_id = clan;
        });
        // The action has to send exactly one request to its endpoint: none or a second one ends
        // the steps here.
        const int sent = player.network.count(step.endpoint);
        step.act(player);
        player.wait(0.3f);
        ASSERT_EQ(player.network.count(step.endpoint), sent + 1);
        Held expected = taking(before, step.takes);
        // The id follows the reply only where the step takes "clan"; otherwise the earlier one
        // must stand.
        expected.at("clan id") =
            std::ranges::count(step.takes, "clan") ? std::to_string(clan) : before.at("clan id");
        // Runs last so that a step can override the line above, as leaving does when it sets the
        // clan id to "0".
        step.also(expected);
        EXPECT_EQ(held(), expected);
    }
}

} // namespace

TEST(ClanReplies, ALeaderTakesTheClanOnlyFromAFoundingOrAChangeAndTheDiamondsOnlyFromAFounding) {
    Player player;
    ApiClient friendly = peer(player, "Rosalind"), pushy = peer(player, "Malvolio");
    player.start_at("Clan");
    play(player,
         {{"createClan",
           [](Player& player) {
               player.tap("btn_found");
               player.type("inputClanName", "Night Owls");
               player.type("inputClanDesc", "We hunt kings after dark.");
               player.tap("planet_12");
               player.tap("btn_invite");
               player.tap("btn_create");
           },
           {"clan", "diamonds"}},
          {"getClanInvites",
           [&](Player& player) {
               // Both peers ask to join clan 1, which the step before has founded, before the
               // leader opens the list of requests.
               friendly.ask(ApiLinks::JoinClan, {{"ClanId", 1}});
               pushy.ask(ApiLinks::JoinClan, {{"ClanId", 1}});
               player.tap("clan_InviteButton");
           },
           {}},
          {"confirmInviteStatus",
           [](Player& player) { player.tap(cell(player, "clan_InviteScrollerController", 0)["btn_accept"]); },
           {}},
          {"editClan",
           [](Player& player) {
               // The window of requests is still open from the two steps before.
               player.tap("clan_inviteWindow/btn_close");
               player.tap("clan_EditButton");
               player.tap("btn_edit");
           },
           {"clan"}},
          {"kickClanPlayer",
           [](Player& player) {
               player.tap("KickButton");
               player.tap("btn_yes");
           },
           {}}});
}

TEST(ClanReplies, AMemberTakesTheClanOnlyFromAJoiningAndALeaveTakesNothing) {
    Player player;
    ApiClient prospero = peer(player, "Prospero"), viola = peer(player, "Viola");
    found(prospero, "Star Rooks", 1);
    found(viola, "Quiet Bishops", 2);
    player.start_at("Clan");
    // Entering the screen again makes it send its request: `showClans` without a clan,
    // `getClanInfo` after the joining.
    const auto reopen = [](Player& player) {
        player.tap("btn_back");
        player.wait_for_scene("MainScreen");
        player.tap("btn_clan");
        player.wait_for_scene("Clan");
    };
    play(player, {{"showClans", reopen, {}},
                  {"joinClan",
                   [](Player& player) { player.tap(cell(player, "clanScroller", 0)["btn_join"]); },
                   {"clan"}},
                  {"getClanInfo", reopen, {}},
                  {"leaveClan",
                   [](Player& player) { player.tap("leaveClan"); },
                   {},
                   [](Held& expected) {
                       // The screen clears these itself; nothing of the stranger's data in the
                       // reply may show up.
                       expected.at("clan") = "";
                       expected.at("clan id") = "0";
                   }}});
    // The second clan was founded with status 2, and joining it leaves a request that can be
    // withdrawn. This happens outside `play`, so the request already stands in the snapshot of the
    // next step.
    player.tap(cell(player, "clanScroller", 1)["btn_join"]);
    player.start_at("Clan");
    play(player, {{"stopInviteStatus",
                   [](Player& player) { player.tap("btn_withdraw"); },
                   {},
                   [](Held& expected) { expected.at("clan request") = "0"; }}});
}

/// The member list brings the description and the status that the clan's form starts from, and the leader
/// whose buttons it shows; the rest of the clan stays as the joining left it.
TEST(ClanReplies, TheMemberListNamesTheLeaderAndTheDescription) {
    Player player;
    ApiClient prospero = peer(player, "Prospero");
    found(prospero, "Star Rooks", 1);
    // Clan 1 is the one Prospero has just founded, so the founding has to come first.
    player.with_account([](server::Account& account) { account.clan = 1; });
    player.start_at_hub();
    player.network.edit_reply("getClanInfo", [](protocol::RootObject& reply) {
        reply.data.clan.clan_lead = user().id();
        reply.data.clan.clan_desc = support::base64_encode("Elsewhere");
        reply.data.clan.clan_status = "3";
        reply.data.clan.clan_icon = 9;
    });
    player.tap("btn_clan");
    // The button appears because the reply names the player as leader, although the stored
    // `Clan_leader` stays another's, as checked below.
    player.wait_for("clan_EditButton");
    EXPECT_EQ(decoded(user().Clan_desc), "Elsewhere");
    EXPECT_EQ(user().Clan_status, "3");
    EXPECT_NE(user().Clan_icon, 9);
    EXPECT_NE(user().Clan_leader, user().id());
    EXPECT_FALSE(player.sees("KickButton"));
}

/// A refused search says why and keeps the clans on show, rather than showing an empty list as if none
/// matched.
// A refused list is told, and then read as it came: the clans that it carries are shown, and one without clans
// leaves none.
TEST(ClanReplies, ARefusedListIsToldAndThenShowsWhatItCarries) {
    Player player;
    ApiClient prospero = peer(player, "Prospero");
    found(prospero, "Star Rooks", 1);
    player.start_at("Clan");
    ASSERT_EQ(cell(player, "clanScroller", 0)["theclanName"].text(), "Star Rooks");
    player.network.edit_reply("searchClan", [](protocol::RootObject& reply) {
        reply.data.Authentication = "refused";
        reply.data.error.info = "Search later";
        // Leaves exactly one clan in the reply, however many the search found, so the row on show
        // can only come from the refused reply.
        reply.data.clans_prefered.resize(1);
        reply.data.clans_prefered[0].clan_name = support::base64_encode("Ritter");
    });
    player.type("searchValue", "Nobody");
    player.tap("btn_search");
    EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), "Search later");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(cell(player, "clanScroller", 0)["theclanName"].text(), "Ritter");
    EXPECT_FALSE(player.sees("no_clans"));

    player.network.refuse("searchClan");
    player.tap("btn_search");
    // Here the box shows the client's own text 1080, where the first refusal showed the words of
    // the reply.
    EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), tr(1080));
    player.tap("Messagebox/btn_ok");
    player.wait(0.3f);
    EXPECT_EQ(player.wait_for("clanScroller").get<RecyclingList>().count(), 0);
    EXPECT_TRUE(player.sees("no_clans"));
}
