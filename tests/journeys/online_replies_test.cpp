// Online replies and buttons unlike those of our own server and scenes: what the lobby, the search and the match
// take from them, and what the devices send.

#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "engine/ui/button.h"
#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

/// The account on the device, as far as a reply of these screens could change it.
struct OnDevice {
    int gold, diamonds, battery, tickets;

    static OnDevice now() { return {user().Gold, user().Diamand, user().Battery, user().User_arena_energy}; }
    bool operator==(const OnDevice&) const = default;
};

/// A reply that brings an account unlike the one on the device.
void change_account(protocol::RootObject& reply) {
    protocol::Userdata& account = reply.data.userdata;
    account.user_gold = user().Gold + 1000;
    account.user_diamand = user().Diamand + 10;
    account.user_battery = user().Battery + 7;
    account.user_arena_energy = user().User_arena_energy + 3;
}

} // namespace

TEST_F(Online, TheLobbyAndTheSearchTakeNothingOfTheAccountAndOnlyTheWordSearchGoesOnSearching) {
    player.start_at("Online");
    player.wait_for("hud_bottom");
    const OnDevice before = OnDevice::now();
    player.network.edit_reply("getOnlineProfilStatus", change_account);
    player.start_at("Online");
    player.wait_for("hud_bottom");
    EXPECT_EQ(OnDevice::now(), before);

    // A kind of match that the server does not offer asks nothing; the window waits with its dots moving.
    const Object search = player.find("btn_search");
    search.get<Button>().press = Handler("Online_Search.start_online_search(ABC)");
    player.tap(search);
    const std::string dots = player.text_of("txt_search");
    player.wait(1);
    EXPECT_NE(player.text_of("txt_search"), dots);
    player.wait(10);
    EXPECT_TRUE(player.sees("SearchWindow"));
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 0);
    player.tap("btn_cancel");
    player.wait_until("the withdrawal", [&] { return !player.sees("SearchWindow"); });

    // "Search" is not "search": the match is found.
    player.network.edit_reply("searchOnlineMatch", [](protocol::RootObject& reply) {
        change_account(reply);
        reply.data.online.online_status = "Search";
    });
    player.network.edit_reply("stopSearchOnlineMatch", change_account);
    player.tap("btn_equal");
    player.wait_for_scene(player.options.battle_scene);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 1);
    EXPECT_EQ(battle_load().gameTyp, "online");
    EXPECT_EQ(OnDevice::now(), before);
}

TEST_F(Online, TheGuestsMatchUpShowsItsOwnAvatarBesideTheHostsName) {
    player.start_at("Online");
    peer.meet(as_guest);
    player.wait_for("Game_Matchup");
    EXPECT_EQ(player.text_of("Game_Matchup/LEFT/Name"), "Moonraker");
    const auto controller = [&](const std::string& half) {
        return player.find("Game_Matchup/" + half + "/Portrait").get<Animator>().controller.name();
    };
    EXPECT_EQ(controller("LEFT"), fmt::format("Player_{}_Card_idle", user().Player_profil));
    EXPECT_NE(user().Player_profil, 26) << "the host's avatar";
}

TEST_F(Online, AQuitThatGivesThisDeviceTheMovePlaysItsMoveBeforeTheVictory) {
    begin(as_host);
    play(white_pawn);
    const int own = player.credentials.user_id;
    player.network.edit_reply("getOnlineBattleStatus", [own](protocol::RootObject& reply) {
        reply.data.battledata.battle_info.battle_status = 0;
        reply.data.online.online_quit = 1;
        reply.data.online.online_turn = own;
        reply.data.online.online_winner = own;
    });
    // The guest's pawn walks from 7,5 to 5,5 before the end window opens.
    const FlatBoard& flat = scripts().get<FlatBoard>();
    const std::function<void()> peer_frame = player.each_frame;
    bool walked = false, walked_before_the_end = false;
    player.each_frame = [&] {
        peer_frame();
        const Vec3 at = flat.panel(black_pawn.piece).position();
        walked |= glm::distance(at, flat.position_of({7, 5})) > 20 &&
                  glm::distance(at, flat.position_of({5, 5})) > 20;
        walked_before_the_end |= walked && !player.sees("anim_victory");
    };
    peer.move(black_pawn);
    player.wait_for("anim_victory", 20);
    player.each_frame = peer_frame;
    EXPECT_TRUE(walked_before_the_end);
    expect_end("Win");
    EXPECT_EQ(std::ranges::count_if(peer.heard, [](const std::string& text) { return text.starts_with("TP"); }),
              1)
        << "only the host's own move rang";
}

TEST_F(Online, AGuestWhoseClockRunsOutAsksAtOnceAndTellsItsClockBelowZero) {
    begin(as_guest);
    peer.move(white_pawn);
    const int match = battle_load().online_matchID;
    world().time.scale = 0.25f;
    player.wait(599);
    EXPECT_FALSE(battle.controller().is_over());
    world().time.scale = 1;
    expect_end("Lose");
    EXPECT_THAT(peer.heard, Contains("HPW_-1"));
    EXPECT_THAT(peer.heard, Not(Contains("HPW_0")));
    ASSERT_EQ(player.network.count("endMatchBecauseOfTime"), 1);
    for (const TestNetwork::Sent& sent : player.network.sent) {
        if (sent.endpoint == "endMatchBecauseOfTime") {
            EXPECT_THAT(sent.request.url, EndsWith(fmt::format("/{}", match)));
        }
    }
}

TEST_F(Online, AReplyThatNamesNeitherPlayerToMoveLeavesTheGuestWaitingOnTheHostsClock) {
    begin(as_guest);
    player.network.edit_reply("getOnlineBattleStatus",
                              [](protocol::RootObject& reply) { reply.data.online.online_turn = 0; });
    peer.move(white_pawn);
    player.wait(3);
    EXPECT_FALSE(battle.controller().awaits_player());
    EXPECT_TRUE(player.sees("PlayerSide/Running"));
    EXPECT_FALSE(player.sees("EnemySide/Running"));
    EXPECT_TRUE(player.sees("EnemySide/TurnGlow")) << "the mark stands on the side that is not the host";
}

TEST_F(Online, ACodeIsKnownByWhatComesBeforeItsFirstUnderscore) {
    begin(as_host);
    play(white_pawn);
    // A move rung without a clock is fetched all the same.
    peer.client.move(black_pawn.piece, black_pawn.to.y, black_pawn.to.x);
    peer.say("HP");
    battle.wait_for_turn();
    EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    peer.heard.clear();
    peer.say("HH_1");
    player.wait(1);
    EXPECT_THAT(peer.heard, Contains("HR"));
}

// A refused poll is told, and once the reason is read it goes on as its status says: "search" asks again 5 s
// later with the same link, and a match opens.
TEST_F(Online, ARefusedPollIsToldAndThenReadAsItsStatusSays) {
    player.start_at("Online");
    const auto refused = [](protocol::RootObject& reply) {
        reply.data.Authentication = "refused";
        reply.data.error.info = "Busy";
    };
    player.network.edit_reply("searchOnlineMatch", refused);
    player.tap("btn_search");
    EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), "Busy");
    player.wait(6);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 1);
    player.tap("Messagebox/btn_ok");
    EXPECT_TRUE(player.sees("SearchWindow"));
    player.wait(4.5f);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 1);
    player.wait(1);
    std::vector<std::string> links;
    for (const TestNetwork::Sent& sent : player.network.sent) {
        if (sent.endpoint == "searchOnlineMatch") {
            links.push_back(sent.request.url);
        }
    }
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], links[1]);

    // The opponent comes; the poll that brings the match is refused.
    peer.client.search();
    player.network.edit_reply("searchOnlineMatch", refused);
    player.wait_for("Messagebox");
    player.wait(1);
    EXPECT_EQ(world().scene_name(), "Online");
    player.tap("Messagebox/btn_ok");
    player.wait_for_scene(player.options.battle_scene);
    EXPECT_EQ(battle_load().gameTyp, "online");
    EXPECT_EQ(battle_load().target, user().id());
}
