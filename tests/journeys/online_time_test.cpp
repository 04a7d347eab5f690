// How an online match ends by time: a clock that runs out, an opponent that falls silent, and what the server
// makes of each claim.

#include <gmock/gmock.h>

#include "client/battle/scene/online_clock.h"
#include "journeys/online_fixture.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// The clock loses a second a tick and stands at 0 for a whole second, which is still time to move; the tick
// that takes it below 0 ends the match.
TEST_F(Online, TheOwnClockRunsOutASecondAfterItsLast) {
    begin(as_host);
    const Battle_OnlineTimeHandler& clock = world().find("online").get<Battle_OnlineTimeHandler>();
    player.wait(590);
    EXPECT_NEAR(clock.count(Side::Player), 10, 1);
    player.wait_until("the last second", [&] { return clock.count(Side::Player) == 0; });
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "00:00");
    player.wait(0.9f);
    EXPECT_TRUE(clock.is_running(Side::Player));
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 0);
    player.wait(0.2f);
    EXPECT_EQ(clock.count(Side::Player), -1);
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "00:00");
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 1);
    // The defeat shows 3 s after its sound, with the music back.
    player.wait_until("the defeat",
                      [&] { return std::ranges::count(player.mixer.played, "Sound_Lose_01") > 0; });
    const size_t heard_before = player.mixer.played.size();
    player.wait(2.8f);
    EXPECT_FALSE(player.sees("anim_lose"));
    player.wait(0.4f);
    EXPECT_TRUE(player.sees("anim_lose"));
    EXPECT_THAT(std::vector(player.mixer.played.begin() + heard_before, player.mixer.played.end()),
                Contains("background_battle"));
    expect_end("Lose");
    // The clock as it stands in the second after its last.
    EXPECT_THAT(peer.heard, Contains("TPW_-1"));
}

// Who tells the other device of the end is whoever the server's reply does not name as the winner, not the side
// whose clock ran out.
TEST_F(Online, TheClaimsReplyAloneSaysWhoHasLostOnTime) {
    begin(as_host);
    const int own = player.credentials.user_id;
    player.network.edit_reply("endMatchBecauseOfTime", [own](protocol::RootObject& root) {
        root.data.online.online_winner = own;
    });
    player.wait(600);
    expect_end("Win");
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 1);
    EXPECT_THAT(peer.heard, Not(Contains(StartsWith("TPW"))));
}

TEST_F(Online, AHostWhoMovesInItsLastSecondWinsWhenTheGuestRunsOut) {
    begin(as_host);
    battle.wait_for_turn();
    player.wait(599.9f);
    battle.enter(white_pawn);
    player.wait(1);
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "00:00");
    EXPECT_FALSE(battle.controller().is_over());
    // The guest, who answers every ping, thinks past its ten minutes: a stopped clock at 0 is not out. As the
    // host's clock stands at 0, the host is the side named, and its device asks at once; the server settles
    // that it is the guest's time that is over.
    const Battle_OnlineTimeHandler& clock = world().find("online").get<Battle_OnlineTimeHandler>();
    const std::function<void()> peer_frame = player.each_frame;
    std::optional<double> out_at, asked_at;
    player.each_frame = [&] {
        peer_frame();
        if (!out_at && clock.is_out(Side::Enemy)) {
            out_at = world().time.steady;
        }
        if (!asked_at && player.network.count("endMatchBecauseOfTime") > 0) {
            asked_at = world().time.steady;
        }
    };
    const int match = battle_load().online_matchID;
    player.wait_until("the claim", [&] { return asked_at.has_value(); }, 620);
    player.each_frame = peer_frame;
    ASSERT_TRUE(out_at);
    EXPECT_LT(*asked_at - *out_at, 0.5);
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "00:00");
    // The server cannot yet see the guest's time as over. The guest's device asks 2 s later, and concedes.
    player.wait(2);
    EXPECT_FALSE(battle.controller().is_over());
    // The refusal is told.
    player.tap("Messagebox/btn_ok");
    peer.client.status();
    peer.client.ask_match(ApiLinks::EndMatchBecauseOfTime);
    peer.say("HPW_-1");
    expect_end("Win");
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 1);
    for (const TestNetwork::Sent& sent : player.network.sent) {
        if (sent.endpoint == "endMatchBecauseOfTime") {
            EXPECT_THAT(sent.request.url, ::testing::EndsWith(fmt::format("/{}", match)));
        }
    }
}

TEST_F(Online, AnOpponentWhoAnswersPingsLosesOnlyWhenTheServerAgrees) {
    begin(as_guest);
    peer.say("TPW_0");
    peer.move(white_pawn, 500);
    play(black_pawn);
    player.wait(60);
    EXPECT_THAT(peer.heard, Contains("HH"));
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 0);
    EXPECT_FALSE(battle.controller().is_over());

    // The host's clock runs out on this device, but not on the server's: one claim, refused, after which
    // the clocks count no more and a move message still sets the mover's.
    peer.move({9, {3, 1}}, 3);
    play({101, {6, 1}});
    player.wait(60);
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 1);
    EXPECT_FALSE(battle.controller().is_over());
    player.tap("Messagebox/btn_ok");
    peer.move({10, {3, 2}}, 400);
    battle.wait_for_turn();
    EXPECT_EQ(player.text_of("PlayerSide/Time"), "06:40");
    const std::string own_clock = player.text_of("EnemySide/Time");
    player.wait(5);
    EXPECT_EQ(player.text_of("EnemySide/Time"), own_clock);
    play({102, {6, 2}});

    player.pass_time(10min);
    // The host's device has seen the guest's move, and concedes.
    peer.client.status();
    peer.client.ask_match(ApiLinks::EndMatchBecauseOfTime);
    peer.say("TPW_-1");
    expect_end("Win");
}

TEST_F(Online, ASilentOpponentLosesButAMoveWithoutItsSignalIsFound) {
    begin(as_host);
    play(white_pawn);
    // The watch on the guest begins with the first reply that gives the host the move.
    peer.move(black_pawn);
    play({9, {3, 1}});
    peer.present = false;
    peer.client.move(101, 6, 1);
    // The silence is claimed, and the claim refused and told: the guest has moved.
    player.wait_for("Messagebox", 60);
    player.tap("Messagebox/btn_ok");
    play({10, {3, 2}});
    player.wait(25);
    EXPECT_FALSE(battle.controller().is_over());
    // The silence has been claimed once, and the move found; now the guest's clock runs out on the host's device,
    // and the server, which has not heard from the guest either, agrees.
    world().time.scale = 0.25f;
    player.wait(560);
    world().time.scale = 1;
    expect_end("Win", 60);
    EXPECT_EQ(player.network.count("endMatchBecauseOfTime"), 2);
}
