/*
 * Drives a simulated player through the task screen. One test has the status request refused and
 * checks that no rows are built; the other collects a finished daily task and a free one, then
 * moves the clock a day on. The refusal and the recorded progress are set up before the client
 * starts.
 */
#include <gmock/gmock.h>

#include "journeys/progression_steps.h"

using namespace journey;
using namespace journey::progression;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(Tasks, ARefusedStatusIsReportedAndBuildsNoList) {
    Player player;
    prepare(player);
    player.network.refuse("getMissionsStatus");
    player.start_at_hub();
    player.tap("btn_tasks");
    player.wait_until("the tasks", [] { return world().scene_name() == "TaskMissions"; });
    player.tap("Messagebox/btn_ok");
    // Two seconds pass before the checks, so a list that was built late would be caught too.
    player.wait(2);
    EXPECT_TRUE(scripts().get<Common_SceneSwitchWall>().is_open());
    EXPECT_FALSE(cell(player, "tasks", 0));
}

TEST(Tasks, AFinishedOneIsCollectedOnceAndTheDailyOnesReturn) {
    Player player;
    prepare(player);
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        call.happened(call.account(), {"win", "story", 5});
        call.happened(call.account(), {"capture", "pawns", 13});
    });
    player.start_at_hub();
    player.wait_for("_mark_task");
    player.tap("btn_tasks");
    player.wait_for_scene("TaskMissions");
    player.shot();

    const Object finished = player.find("taskFinishButton").parent();
    EXPECT_TRUE(finished["taskSlider"].shown());
    EXPECT_EQ(finished["taskState"].text(), "3/3");

    const int diamonds = user().Diamand;
    // The first reply is lost, so the retry asks for the same reward again; the balance must still
    // rise by 10 exactly, not 20.
    player.network.lose_reply("getMissionPrice");
    player.tap("taskFinishButton");
    player.tap("btn_retry");
    player.wait_until("the reward", [&] { return !player.sees("taskFinishButton"); });
    EXPECT_EQ(user().Diamand, diamonds + 10);
    EXPECT_FALSE(player.sees("dailyTask/Mark"));

    player.tap("freeTask");
    player.tap("taskFinishButton");
    player.wait_until("the reward", [&] { return !player.sees("freeTask/Mark"); });
    EXPECT_TRUE(player.sees("freeTask/Focus"));
    player.wait_for("tasks").get<RecyclingList>().jump_to(99, 1);
    player.shot("collected");
    EXPECT_TRUE(player.sees("checkmark"));
    player.tap("timeeventTask");
    player.shot("events");

    player.pass_time(24h);
    player.start_at("TaskMissions");
    // A day later, after a fresh start, progress towards a goal of 3 stands at zero.
    EXPECT_EQ(cell(player, "tasks", 1)["taskState"].text(), "0/3");
}
