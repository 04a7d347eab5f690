// A status fetch that finds no network, asked again from the retry window: the board load sends it once more,
// with its waits.

#include <gmock/gmock.h>

#include "journeys/online_fixture.h"

using namespace journey;

namespace {

/// Taps retry in the window that the lost status opened, and tells how long after the tap each status request
/// went.
std::vector<double> statuses_after_retry(Player& player) {
    player.wait_for("RepeateWindow");
    size_t seen = player.network.sent.size();
    player.tap("btn_retry");
    const double tapped_at = world().time.steady;
    std::vector<double> after;
    // What went out with the tap itself counts as at once.
    for (const double end = tapped_at + 8; world().time.steady < end; player.frame()) {
        for (; seen < player.network.sent.size(); ++seen) {
            if (player.network.sent[seen].endpoint == "getOnlineBattleStatus") {
                after.push_back(world().time.steady - tapped_at);
            }
        }
    }
    EXPECT_FALSE(player.sees("RepeateWindow"));
    return after;
}

} // namespace

TEST_F(Online, AGuestsLostStatusIsAskedAgainByTheBoardLoadFourSecondsAfterRetry) {
    begin(as_guest);
    player.network.lose_reply("getOnlineBattleStatus");
    peer.move(white_pawn);
    const std::vector<double> after = statuses_after_retry(player);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NEAR(after.front(), 4, 0.1);
    // The move that it fetched is played, and the guest moves on.
    play(black_pawn);
    EXPECT_EQ(peer.state().turns_played, 2);
}

TEST_F(Online, AHostsLostStatusIsAskedAgainASecondAfterRetry) {
    begin(as_host);
    play(white_pawn);
    player.network.lose_reply("getOnlineBattleStatus");
    peer.move(black_pawn);
    const std::vector<double> after = statuses_after_retry(player);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NEAR(after.front(), 1, 0.1);
    play({9, {3, 1}});
}
