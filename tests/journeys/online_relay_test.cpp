/*
 * Plays online matches against a scripted peer that may stay away, while requests are refused and
 * replies are lost, held back or rewritten, and checks what the device sends and shows and what
 * the peer hears. Faults and edits are set on player.network before the step they are to hit, and
 * game time then runs on through player.wait or single frames. Request counts rest on the record
 * in player.network.sent, so a test that counts anew in each round clears it. Tests that time
 * requests wrap player.each_frame, call the former hook first and put it back afterwards.
 */
#include <gmock/gmock.h>

#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

TEST_F(Online, AMatchThatNeverStartsLeadsBackToTheLobby) {
    player.start_at("Online");
    peer.present = false;
    for (const auto& [side, message] :
         {std::pair{as_host, "did not turn up"}, {as_guest, "has not started"}}) {
        // The host rings once a second 24 times; 3 s after the last it calls the match off and rings again.
        std::optional<double> last_ring, called_off;
        const std::function<void()> peer_frame = player.each_frame;
        int rings = 0;
        player.each_frame = [&] {
            peer_frame();
            // The deletion is looked for before the rings, so a ring sent in the same frame as the
            // deletion no longer changes rings or last_ring.
            if (!called_off && player.network.count("deleteOnlineBattle") > 0) {
                called_off = world().time.steady;
            }
            if (!called_off && player.network.count("sendChat") > rings) {
                rings = player.network.count("sendChat");
                last_ring = world().time.steady;
            }
        };
        // Otherwise the deletion of the first round would set called_off in the first frame of the
        // second.
        player.network.sent.clear();
        peer.meet(side);
        // The lobby opens as soon as the server has let the match go, and tells the player why.
        player.wait_for_scene("Online", 40);
        // The wrapper holds references to locals of this round, so it has to go before they do.
        player.each_frame = peer_frame;
        if (side == as_host) {
            // The first attempt may come before the relay has answered.
            EXPECT_THAT(rings, ::testing::AnyOf(23, 24));
            EXPECT_NEAR(*called_off - *last_ring, 1 + 3, 0.2);
            // The hook stopped counting at the call-off, so the one beyond rings is the ring that
            // goes with it.
            EXPECT_EQ(player.network.count("sendChat"), rings + 1);
        }
        if (user().User_language == "en") {
            EXPECT_THAT(player.text_of("Messagebox/Text_info"), HasSubstr(message));
        }
        player.tap("btn_ok");
        EXPECT_EQ(peer.client.status().error.id, 3501);
        // A match called off before it began does not count as lost.
        EXPECT_EQ(player.text_of("onlineLost"), "0");
    }
}

TEST_F(Online, ADroppedRelayConnectionLosesNoMove) {
    begin(as_guest);
    const int polls = player.network.count("pollChat");
    player.network.lose_reply("pollChat", 5);
    peer.move(white_pawn, 77);
    player.wait(3);
    EXPECT_LE(player.network.count("pollChat"), polls + 4) << "it pauses between attempts";

    player.network.lose_reply("sendChat");
    play(black_pawn);
    // 77 s is 1 * 60 + 17, so the host's clock came through in spite of the lost poll replies.
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "01:17");
    // The host rings again with the clock it has already told. The guest has moved by now, so the
    // last message the host hears must be the guest's HP_.
    peer.say("TP_77");
    player.wait(5);
    EXPECT_THAT(peer.heard.back(), StartsWith("HP_"));
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(Online, EachBattleSceneAsksForAMatchThatHasNotStartedInItsOwnRhythm) {
    struct Case {
        std::string scene;
        std::vector<double> status_requests;
        bool deletion_refused;
        std::string next_scene;
    };
    // A first request, then a fixed step: 4 s and every 6 s after it, or 3 s and every 5 s. The
    // refused deletion of the second case brings one more window to confirm.
    const Case cases[] = {{"Tavrinel3D", {4, 10, 16, 22, 28}, false, "Online"},
                          {"Tavrinel", {3, 8, 13, 18, 23}, true, "MainScreen"}};
    peer.present = false;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        player.options.battle_scene = each.scene;
        player.network.mend();
        if (each.deletion_refused) {
            player.network.refuse("deleteOnlineBattle");
        }
        player.start_at("Online");
        // Counted from the frame in which the battle scene starts.
        std::optional<double> start;
        const std::function<void()> peer_frame = player.each_frame;
        player.each_frame = [&] {
            peer_frame();
            if (!start && world().scene_name() == each.scene) {
                start = world().time.steady;
            }
        };
        peer.meet(as_guest);
        std::vector<double> asked;
        // Relies on peer.meet having run the frame that opens the battle scene, as *start is read
        // at once. The 40 s end the loop if no window comes.
        while (!player.sees("btn_ok") && world().time.steady - *start < 40) {
            const int before = player.network.count("getOnlineBattleStatus");
            player.frame();
            if (player.network.count("getOnlineBattleStatus") > before) {
                asked.push_back(world().time.steady - *start);
            }
        }
        player.each_frame = peer_frame;
        // Has to stop the test on a mismatch, since the loop below uses the length of asked to
        // index status_requests.
        ASSERT_EQ(asked.size(), each.status_requests.size());
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_NEAR(asked[i], each.status_requests[i], 0.25) << "request " << i + 1;
        }
        EXPECT_EQ(player.network.count("deleteOnlineBattle"), 1);
        player.tap("btn_ok");
        if (each.deletion_refused) {
            player.wait_for("btn_ok");
            player.tap("btn_ok");
        }
        player.wait_for_scene(each.next_scene);
        // The next case expects exactly one deletion, and the refused start below expects none.
        player.network.sent.clear();
    }

    // A host whose start is refused asks nothing more, and calls nothing off.
    player.options.battle_scene = "Tavrinel3D";
    player.network.mend();
    player.network.refuse("startOnlineBattle");
    player.start_at("Online");
    // With the guest there again, only the refused start can keep the match from beginning.
    peer.present = true;
    peer.meet(as_host);
    player.wait_for("btn_ok");
    player.tap("btn_ok");
    player.wait_for_scene("Online");
    EXPECT_EQ(player.network.count("getOnlineBattleStatus"), 0);
    EXPECT_EQ(player.network.count("deleteOnlineBattle"), 0);
}

TEST_F(Online, ARefusedWithdrawalLetsTheWaitingPollAskAtItsEnd) {
    player.start_at("Online");
    player.tap("btn_search");
    player.wait(1);
    const int polls = player.network.count("searchOnlineMatch");
    player.network.refuse("stopSearchOnlineMatch");
    player.tap("btn_cancel");
    EXPECT_EQ(player.network.count("stopSearchOnlineMatch"), 1) << "at once";
    player.tap("Messagebox/btn_ok");
    // The dots stand still from the cancel on; the poll keeps its 5 s.
    const std::string dots = player.text_of("txt_search");
    // Cancelled about 1 s into the poll's 5 s, this wait ends near 3.5 s, before the next poll is
    // due; the following 2 s pass the 5 s mark and bring exactly one.
    player.wait(2.5f);
    EXPECT_EQ(player.text_of("txt_search"), dots);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls);
    player.wait(2);
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls + 1);

    player.network.mend();
    player.tap("btn_cancel");
    // Longer than the 5 s between polls, so a search that went on would show in the count.
    player.wait(6);
    EXPECT_FALSE(player.sees("SearchWindow"));
    EXPECT_EQ(player.network.count("searchOnlineMatch"), polls + 1);
}

TEST_F(Online, AMoveMessageStopsTheMoversClockBeforeTheMoveIsFetched) {
    begin(as_host);
    play(white_pawn);
    player.wait_for("EnemySide/Running");
    // The move can't be fetched while this reply is held, so the clock can only learn of it from
    // the peer's message.
    player.network.hold("getOnlineBattleStatus");
    peer.move(black_pawn, 500);
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("EnemySide/Time"), "08:20");
    player.wait(3);
    // 500 s is 8 * 60 + 20; a clock still running would have dropped by about 3 s.
    EXPECT_EQ(player.text_of("EnemySide/Time"), "08:20");
    player.network.release("getOnlineBattleStatus");
    battle.wait_for_turn();
    EXPECT_THAT(battle.differences(), IsEmpty());

    // The clock shows what the mover's own device has counted, also beyond ten minutes.
    play({9, {3, 1}});
    peer.move({101, {6, 1}}, 700);
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("EnemySide/Time"), "11:40");
}

TEST_F(Online, AMoveThatEndsTheMatchRingsTheOpponentOnlyWhenItWins) {
    // Lost by the own move: both clocks stop and nothing is sent.
    begin(as_host);
    const int winner = peer.client.id();
    // The reply to the own move names the peer as winner. The id is captured by value because the
    // edit runs later, when the reply arrives.
    player.network.edit_reply("battleTurnOnline", [winner](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_turn = 0;
        root.data.online.online_winner = winner;
    });
    play(white_pawn);
    player.wait(1);
    EXPECT_FALSE(player.sees("Running"));
    expect_end("Lose");
    EXPECT_THAT(peer.heard, Not(Contains(StartsWith("TP_"))));

    // The opponent quit meanwhile: the victory comes without the move.
    begin(as_host);
    const int own = player.credentials.user_id;
    player.network.edit_reply("battleTurnOnline", [own](protocol::RootObject& root) {
        root.data.battledata.battle_info.battle_status = 0;
        root.data.online.online_turn = 0;
        root.data.online.online_winner = own;
        root.data.online.online_quit = 1;
    });
    play(white_pawn);
    player.wait_for("anim_victory");
    // Piece 13 still stands on 2,5 although the player entered its move to 4,5.
    EXPECT_EQ(BattleDriver::board().square_of(13), (Square{2, 5}));
}

TEST_F(Online, TheOpponentsThinkingIsCountedAcrossItsTurnsBeforeAPing) {
    begin(as_host);
    play(white_pawn);
    // The count begins with the first reply that gives the host the move.
    player.wait_for("EnemySide/Running");
    player.wait(30);
    EXPECT_THAT(peer.heard, Not(Contains("TH")));
    peer.move(black_pawn);
    play({9, {3, 1}});
    player.wait_for("EnemySide/Running");
    player.wait(15);
    peer.move({101, {6, 1}});
    play({10, {3, 2}});
    player.wait_for("EnemySide/Running");
    // Makes about 30 + 15 + 9 = 54 s of thinking without a ping; 2 s more bring it. A count that
    // began anew with each turn would only be at 11 s then.
    player.wait(9);
    EXPECT_THAT(peer.heard, Not(Contains("TH")));
    player.wait(2);
    EXPECT_THAT(peer.heard, Contains("TH"));
}
