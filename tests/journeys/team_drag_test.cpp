// How a card of the team editor's list comes out onto the board.

#include <gtest/gtest.h>

#include "client/screens/team/inventory.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "server/core/call.h"

namespace {

using namespace journey;

TEST(TeamDrag, APullMoreUpThanSidewaysLiftsTheCardWhereItLayAndTheWayUpIsShownMeanwhile) {
    Player player;
    player.with_account().server.run_as(player.credentials.user_id, [](server::Call& call) {
        for (int card = 1; card <= 48; ++card) {
            server::give_card(call.account(), call.tables, card, 1);
        }
    });
    player.start_at("TeamEditor");
    player.tap("btn_inventory");
    player.wait(0.3f);
    const RecyclingList& list = player.wait_for("scroller").get<RecyclingList>();
    // Bounds are read after the pause above, since the press below aims at the position found
    // here.
    const Object cell = list.cell_at(4);
    const int unit = cell.get<CardTile>().face().unit_id;
    const Vec2 from = cell.bounds().centre();

    player.press(from);
    // 60 up against 50 sideways counts as an upward pull, but is still too short to lift the card,
    // so only the guide appears.
    player.move(from + Vec2(-50, 60));
    EXPECT_TRUE(player.sees("LiftGuide"));
    EXPECT_GE(player.find("LiftGuide").bounds().centre().y, cell.bounds().max.y)
        << "it stands on the card's top";
    player.shot("pulled");
    // At 130 up the card is carried and the guide goes. The list offset must still be 0, although
    // the finger has also moved 80 sideways.
    player.move(from + Vec2(-80, 130));
    EXPECT_FALSE(player.sees("LiftGuide"));
    ASSERT_TRUE(player.sees("Carried"));
    EXPECT_EQ(player.find("Carried").get<CardTile>().face().unit_id, unit);
    EXPECT_EQ(list.offset(), 0) << "the list ran off under the finger";
    player.release();

    player.tap("btn_inventory");
    // The list is opened anew, so its cell is looked up again instead of reusing the one from
    // before the lift.
    const Object again = player.wait_for("scroller").get<RecyclingList>().cell_at(4);
    player.press(again.bounds().centre());
    // 300 sideways against 40 up is the opposite case: the list scrolls and no guide is left
    // behind.
    player.move(again.bounds().centre() + Vec2(-300, 40));
    EXPECT_GT(player.wait_for("scroller").get<RecyclingList>().offset(), 200) << "a sideways pull scrolls";
    player.release();
    EXPECT_FALSE(player.sees("LiftGuide"));
}

} // namespace
