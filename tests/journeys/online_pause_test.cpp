#include "client/battle/scene/game_start.h"
#include "journeys/online_fixture.h"

using namespace journey;

namespace {

/// The window goes to the background and comes back; the pause window goes with it.
void away_and_back(Player& player) {
    player.set_focused(false);
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("PauseCanvas"));
    player.set_focused(true);
    player.wait(0.1f);
    EXPECT_FALSE(player.sees("PauseCanvas"));
}

} // namespace

// Back from the background on the player's own turn, the board takes taps again; on the opponent's it stays
// shut.
TEST_F(Online, ComingBackOnTheOwnTurnLiftsTheTouchBlock) {
    begin(as_guest);
    const Object block = scripts().get<client::Tavrinel_GameStart>().touchBlockScreen;
    block.show();
    away_and_back(player);
    EXPECT_TRUE(block.active());

    peer.move({14, {3, 6}});
    battle.wait_for_turn();
    block.show();
    away_and_back(player);
    EXPECT_FALSE(block.active());
}
