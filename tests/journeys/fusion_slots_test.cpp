#include <gtest/gtest.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

protocol::Task task(int slot, double end, int card) {
    return {.task_id = slot,
            .task_end = end,
            .task_p1 = {900 + card, card, 3, 1},
            .task_p2 = {800 + card, card, 3, 1}};
}

} // namespace

/// The slots show the account's fusions as its reply lists them: of two tasks of a slot the later one, and
/// tasks of no slot not at all.
TEST(FusionSlots, ShowTheLaterTaskOfASlotAndNoneOfAnotherNumber) {
    Player player;
    const double now = static_cast<double>(player.now().time_since_epoch().count());
    player.network.edit_reply("getUserProfil", [&](protocol::RootObject& reply) {
        reply.data.userdata.user_task = {task(1, now + 3600, 13), task(1, now - 60, 10),
                                         task(3, now + 60, 17)};
    });
    player.start_at("Fusion");
    player.wait(0.2f);
    player.shot();
    EXPECT_TRUE(player.sees("fusion_1_finish"));
    EXPECT_FALSE(player.sees("fusion_1_running"));
    EXPECT_EQ(player.find("fusion_1_player").get<Image>().picture.name(), "Player_10");
    EXPECT_TRUE(player.sees("fusion_2_empty"));
    EXPECT_FALSE(player.sees("fusion_2_player"));
}
