/*
 * Plays online matches through the game's own screens, from the lobby's search to the result,
 * against a scripted peer that acts for the other device. The fixture's begin() opens a match with
 * the player on the side named; from there play() enters the player's moves and peer.move() sends
 * the other side's. What the peer has heard, what the server's state says and what the screen
 * shows are then checked against each other. Replies are edited, held or refused before the step
 * that asks for them.
 */
#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "journeys/online_fixture.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "server/online/match.h"
#include "server/opponent/opponent.h"
#include "support/crypto.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

TEST_F(Online, TheLobbyTeachesAndACancelledSearchLeavesOnePollLoop) {
    player.preferences.set_int("T_Online", 0);
    player.start_at("Online");
    player.wait_for("_Tutorial");
    for (const char* page : {"1", "2", "3"}) {
        player.shot(std::string("tutorial-") + page);
        player.tap("btn_next");
    }
    player.tap("btn_check");
    player.shot("newcomer");

    // A league beyond the device's table still shows its counts and the lower bar.
    player.network.edit_reply("getOnlineProfilStatus", [](protocol::RootObject& reply) {
        reply.data.online.online_liga = 40;
        reply.data.online.online_liga_wins = 7;
    });
    // The error has to be announced before the lobby opens, since the picture is looked up while
    // the screen is being built.
    player.expect_error("no asset \"40-0\"");
    player.start_at("Online");
    player.wait_for("hud_bottom");
    player.shot("unnamed-league");
    EXPECT_EQ(player.text_of("onlineWins"), "7");
    EXPECT_EQ(player.text_of("txt_league"), "");

    player.network.refuse("searchOnlineMatch");
    player.tap("btn_search");
    player.tap("btn_ok");
    EXPECT_FALSE(player.sees("SearchWindow"));

    player.tap("btn_equal");
    player.shot("search");
    // The tall window leaves the energy clock under the status bar in sight.
    const Rect window = player.find("SearchWindow").find("Window").bounds();
    EXPECT_TRUE(window.intersection(player.find("Text_Energy").bounds()).empty());
    player.tap("btn_cancel");
    player.tap("btn_search");
    player.wait(12);
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 1);
    // A poll loop left running by the cancelled search would add its own requests in these 12 s
    // and push the count past 5.
    EXPECT_EQ(player.network.count("searchOnlineMatch"), 2 + 3);

    // A poll that is on its way when the player cancels still opens its match.
    peer.client.search();
    // The peer is already searching, so the poll held here is one that finds a match. The 4 s give
    // the loop time to send it before the cancel, and the release then lets its answer arrive
    // after the cancel.
    player.network.hold("searchOnlineMatch");
    player.wait(4);
    player.tap("btn_cancel");
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 2) << "at once";
    player.network.release("searchOnlineMatch");
    player.wait_for_scene("Tavrinel3D");
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 2);
}

TEST_F(Online, TheHostPlaysAWholeMatchAcrossMidnightAndClimbsTheRanking) {
    // These 13 h 59 min and the minute passed at turn 7 make 14 h together, which takes the day's
    // change into the middle of the match.
    player.pass_time(13h + 59min);
    begin(as_host);
    while (!peer.state().result) {
        const rules::Battle state = peer.state();
        if (state.to_move() == as_host) {
            // The host picks its turns at strength 6 and the guest at strength 1, so that the
            // match ends with the host's win that the checks below count on.
            play(opponent::choose_turn(state, opponent::strength_for(6), 1));
        } else {
            peer.move(opponent::choose_turn(state, opponent::strength_for(1), 1), 431);
            // The second argument is the time the mover has left in seconds: 431 is 7 × 60 + 11,
            // shown as 07:11 further down.
            battle.wait_for_turn();
            ASSERT_THAT(battle.differences(), IsEmpty());
        }
        if (state.turns_played == 7) {
            EXPECT_EQ(player.text_of("EnemySide/Time"), "07:11");
            player.shot("online-host");
            player.pass_time(1min);
        }
    }
    // The lobby's request then finds the new day.
    player.wait_for("anim_victory");
    EXPECT_THAT(peer.heard.back(), MatchesRegex("TP_[0-9]+"));
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    player.shot("online", 2);

    player.start_at("Online");
    player.shot();
    EXPECT_EQ(player.text_of("onlineWins"), "1");
    player.tap("btn_ranking");
    player.shot("ranking");
    EXPECT_EQ(player.text_of("ranking_rows/txt_name"), "Stargazer");
    EXPECT_EQ(player.text_of("own_line/txt_score"), "30");
    player.tap("btn_close");
    EXPECT_FALSE(player.sees("onlineHighscore"));
}

TEST_F(Online, TheGuestSeesTheHostsSideAsTheHostsAndMatesWithItsOwnMove) {
    const protocol::ClanBody clan{support::base64_encode("Night Owls"), support::base64_encode("Hoot"), 1, 1};
    // The clan is founded before the match begins, so that its name is there when the battle shows
    // the host.
    peer.client.ask(ApiLinks::CreateClan, {}, protocol::to_json(clan));
    begin(as_guest);
    EXPECT_EQ(player.text_of("PlayerSide/Name"), "Moonraker");
    EXPECT_EQ(player.text_of("PlayerSide/Clan"), "Night Owls");
    EXPECT_EQ(battle_load().player_profil, 26);
    player.wait(3.5f);
    // PlayerSide is the host's side on the guest's device too. After 3.5 s the host, who is to
    // move, has lost three whole seconds, while the guest's clock still stands at its full ten
    // minutes.
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "09:57");
    EXPECT_EQ(player.text_of("EnemySide/Time"), "10:00");

    peer.move({14, {3, 6}});
    play(black_pawn);
    // This one comes while the guest's own move is still being played back.
    peer.move({15, {4, 7}}, 42);
    battle.wait_for_turn();
    player.shot("online-guest");
    EXPECT_THAT(battle.differences(), IsEmpty());
    // The piece is looked up by its square, (8, 4), where the guest's queen starts. The host's
    // pawns on (3, 6) and (4, 7) have opened the diagonal to its king, so the queen mates from (4,
    // 8).
    play({BattleDriver::board().ChessFieldData().at({8, 4}), {4, 8}});
    expect_end("Win");
    EXPECT_THAT(peer.heard.back(), StartsWith("HP_"));
    EXPECT_EQ(rewards, 3u);
}

TEST_F(Online, AHostWhoseKingTheGuestsCheckStrikeKillsSeesItLeaveWithTheReplyAndLosesUnmated) {
    begin(as_host);
    // The server gives the host's king 1 left, which the device does not know of.
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        server::Match match = server::current_match(call).value();
        // A soldier's index is one below its piece number on the host's side: index 4 is piece 5,
        // the king watched below.
        match.record.player.soldiers[4].health = 1;
        server::save_match(call, match);
    });
    // Pawn 14 leaves (2, 6) and pawn 105 clears the queen's way, so that piece 112 on (4, 8) will
    // look through (3, 7) and (2, 6) at the king on (1, 5).
    play({14, {3, 6}});
    peer.move({105, {6, 5}});
    play({9, {3, 1}});
    bool stood = true, mated = false;
    std::optional<double> over;
    player.each_frame = [&] {
        const bool on_board = BattleDriver::board().square_of(5).on_board();
        if (!over && battle.controller().is_over()) {
            over = world().time.game;
            EXPECT_FALSE(on_board);
        }
        // Turns false for good if the king is missing in a frame before the controller calls the
        // battle over.
        stood &= over || on_board;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                // Looks for square marks once the battle is over; a single frame with one is
                // enough to set it.
                mated |= over && player.sees(square_name({y, x}) + "_mark");
            }
        }
    };
    // The guest's queen gives check, and its strike fells the king.
    peer.move({112, {4, 8}});
    player.wait_for("anim_lose");
    // The hook reads the board in every frame, so it goes before expect_end() leaves the battle.
    player.each_frame = {};
    ASSERT_TRUE(over);
    const protocol::Battledata& reply = Api::GetInstance().getObject()->battledata;
    ASSERT_EQ(reply.battle_info.battle_chess_to_player, 1);
    ASSERT_NE(std::ranges::find(reply.player_graveyard, 5, &protocol::Grave::KILLED_ID),
              reply.player_graveyard.end());
    EXPECT_NEAR(world().time.game - *over, 3, 0.2);
    EXPECT_TRUE(stood);
    EXPECT_FALSE(mated);
    expect_end("Lose");
}

TEST_F(Online, EitherSideMayQuit) {
    begin(as_guest);
    const int gold = user().Gold;
    // The edited reply offers the quitter 50 gold, as a reward and in its balance, and neither may
    // reach the purse.
    player.network.edit_reply("endMatch", [gold](protocol::RootObject& reply) {
        reply.data.battledata.reward.items = {{protocol::reward_kind::coin, 0, 50}};
        reply.data.userdata.user_gold = gold + 50;
    });
    player.tap("btn_quit");
    player.tap("btn_yes");
    expect_end("Lose");
    EXPECT_EQ(user().Gold, gold);
    EXPECT_THAT(peer.heard, Contains("HPWQ_600"));
    EXPECT_EQ(rewards, 0u);

    begin(as_host);
    // The server hears of the end before the player does, so that the result is settled when the
    // peer's message arrives.
    peer.client.ask(ApiLinks::EndMatch, {{"TYP", "online"}});
    peer.say("HPWQ_600");
    // Its king stands mated for 5 s before the victory.
    const double quit_at = world().time.steady;
    player.wait_for("anim_victory");
    EXPECT_GT(world().time.steady - quit_at, 5);
    expect_end("Win");
    // The two texts are joined, not added: "1" won and "1" lost give "11".
    EXPECT_EQ(player.text_of("onlineWins") + player.text_of("onlineLost"), "11");
}
