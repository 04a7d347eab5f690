// How the chess clocks count: once a second, in whole seconds, and a pause by its real length.

#include <gmock/gmock.h>

#include "client/battle/scene/online_clock.h"
#include "journeys/online_fixture.h"

using namespace journey;

namespace {

/// The frames of a second of game time, the last of which lasts long enough that the whole second takes
/// `seconds` of real time.
void second_that_lasts(Player& player, double seconds) {
    constexpr int frames = 27;
    for (int frame = 0; frame < frames; ++frame) {
        player.frame();
    }
    player.frame(seconds - frames / 30.0);
}

} // namespace

TEST(OnlineClockCharge, ASecondCostsOneAndALongerGapItsLengthRoundedToEven) {
    struct Case {
        double gap;
        int charge;
    };
    for (const auto [gap, charge] : {Case{0.2, 1}, {1.0, 1}, {1.9999, 1}, {2.0, 2}, {2.4, 2}, {2.5, 2}, {3.5, 4},
                                     {6.5, 6}, {6.51, 7}, {7.5, 8}, {61.49, 61}}) {
        EXPECT_EQ(client::charge_for(gap), charge) << gap;
    }
}

// The guest's device counts the host's clock from the number of its move message. A tick that comes late by
// less than a second costs a second; a gap of 2 s or more, as after a pause, costs its real length.
TEST_F(Online, ATickCostsASecondAndAPauseItsRealLength) {
    begin(as_guest);
    const client::Battle_OnlineTimeHandler& clock = world().find("online").get<client::Battle_OnlineTimeHandler>();
    peer.move(white_pawn, 431);
    play(black_pawn);
    const int own_clock = clock.count(Side::Enemy);
    player.wait_until("the host's clock to run",
                      [&] { return player.text_of("PlayerSide/Clock/Time") != "07:11"; });
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "07:10");
    struct Tick {
        double gap;
        const char* shows;
    };
    for (const auto [gap, shows] : {Tick{1.9, "07:09"}, {6.5, "07:03"}, {7.5, "06:55"}, {2.0, "06:53"},
                                    {1.5, "06:52"}, {1.5, "06:51"}}) {
        second_that_lasts(player, gap);
        EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), shows) << gap;
    }
    EXPECT_EQ(clock.count(Side::Player), 411);
    // The own clock stands while the host thinks, and when it runs again its first tick costs a second, not
    // the time that it stood.
    EXPECT_EQ(clock.count(Side::Enemy), own_clock);
    peer.move({9, {3, 1}}, 400);
    battle.wait_for_turn();
    EXPECT_EQ(player.text_of("PlayerSide/Clock/Time"), "06:40");
    player.wait_until("the own clock to run", [&] { return clock.is_running(Side::Enemy); });
    player.wait_until("its first tick", [&] { return clock.count(Side::Enemy) != own_clock; });
    EXPECT_EQ(clock.count(Side::Enemy), own_clock - 1);
    EXPECT_EQ(clock.count(Side::Player), 400);
}

namespace {

/// The pings that the device has sent so far.
long pings_sent(const Player& player) {
    return std::ranges::count_if(player.network.sent, [](const TestNetwork::Sent& sent) {
        return sent.endpoint == "sendChat" && sent.request.url.ends_with("/TH");
    });
}

/// A host whose watch on the guest has begun.
class OnlineWatch : public Online {
protected:
    /// The guest falls silent, until the watch on it pings.
    void until_the_first_ping() {
        begin(as_host);
        play(white_pawn);
        peer.move(black_pawn);
        play({9, {3, 1}});
        peer.present = false;
        player.wait_until("the ping", [&] { return pings_sent(player) > 0; });
    }
};

} // namespace

// The watch loses a tick only while the watched clock runs: once it stands at 0 it pings at every tick until
// the answer comes, and once below 0 no more.
TEST_F(OnlineWatch, BelowZeroItPingsNoMore) {
    until_the_first_ping();
    player.wait(4.5f);
    EXPECT_EQ(pings_sent(player), 1);
}

TEST_F(OnlineWatch, AtZeroItPingsAtEveryTickWhileTheWatchedClockStands) {
    until_the_first_ping();
    // The guest moves before the next tick, and its clock stands with the watch at 0. Its message must reach the
    // device before that tick, so the device takes it in without time passing: on a busy machine the long
    // poll's reply can take longer than the peer waits for it.
    peer.move({101, {6, 1}});
    const auto& clock = world().find("online").get<client::Battle_OnlineTimeHandler>();
    for (int look = 0; clock.is_running(Side::Enemy) && look < 100; ++look) {
        player.network.wait(std::chrono::milliseconds(50));
        player.frame(0);
    }
    ASSERT_FALSE(clock.is_running(Side::Enemy)) << "the guest's move never came";
    player.wait(4.5f);
    EXPECT_GE(pings_sent(player), 4);
}
