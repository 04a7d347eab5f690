#include <gtest/gtest.h>

#include "journeys/harness/player.h"

using namespace journey;
using namespace std::chrono_literals;

namespace {

/// The energy and the tickets count up on their own between replies, in every scene that shows them.
class RefillClock : public ::testing::TestWithParam<std::string>, protected Player {};

TEST_P(RefillClock, AddsOneAsEachPeriodEndsFromTheFirstTickOnAndFillsOnlyTheTicketsAtTheRefillTime) {
    with_account();
    const support::UtcTime start = now();
    start_at(GetParam(), [&] {
        GameStart_UserInit& player = user();
        player.Battery = 10;
        player.Max_battery = 50;
        player.User_battery_task = start + 1000s;
        player.User_arena_energy = 3;
        player.User_arena_task = start + 5500s;
    });
    // The time left at the first tick decides nothing but where counting begins.
    struct Moment {
        std::chrono::seconds after;
        int energy, tickets;
    };
    for (const auto& [after, energy, tickets] : {Moment{0s, 10, 3}, Moment{90s, 10, 3}, Moment{110s, 11, 4},
                                                 Moment{410s, 12, 4}, Moment{710s, 13, 4}, Moment{1010s, 13, 4},
                                                 Moment{5510s, 13, 5}}) {
        pass_time(std::max(start + after - now(), 0s));
        wait(1);
        EXPECT_EQ(user().Battery, energy) << after;
        EXPECT_EQ(text_of("Stats_Energy/Text_Value"), fmt::format("{} / 50", energy)) << after;
        EXPECT_EQ(text_of("Stats_Ticket/Text_Value"), std::to_string(tickets)) << after;
    }
    EXPECT_EQ(text_of("Stats_Time/Text_Energy"), "");
    EXPECT_EQ(text_of("Stats_Time/Text_Ticket"), "");
}

INSTANTIATE_TEST_SUITE_P(In, RefillClock, ::testing::Values("MainScreen", "Laden", "HomeScreen"));

/// Past the refill time the tickets are raised to five, while the energy shows what the server said until its
/// next reply: the countdowns go empty and neither count is lowered.
TEST(RefillClockAfterTheRefillTime, RaisesTicketsToFiveLeavesTheEnergyAndLowersNeither) {
    Player player;
    player.with_account();
    struct Case {
        int tickets, shown_tickets, energy, shown_energy;
    };
    for (const auto& [tickets, shown_tickets, energy, shown_energy] :
         {Case{7, 7, 60, 60}, Case{3, 5, 20, 20}, Case{5, 5, 50, 50}}) {
        player.start_at("Laden", [&] {
            GameStart_UserInit& account = user();
            account.User_arena_energy = tickets;
            account.User_arena_task = player.now() - 1s;
            account.Battery = energy;
            account.Max_battery = 50;
            account.User_battery_task = player.now() - 1s;
        });
        player.wait(1);
        EXPECT_EQ(user().User_arena_energy, shown_tickets) << tickets;
        EXPECT_EQ(player.text_of("Stats_Ticket/Text_Value"), std::to_string(shown_tickets)) << tickets;
        EXPECT_EQ(user().Battery, shown_energy) << energy;
        EXPECT_EQ(player.text_of("Stats_Energy/Text_Value"), fmt::format("{} / 50", shown_energy)) << energy;
        EXPECT_EQ(player.text_of("Stats_Time/Text_Energy"), "") << energy;
        EXPECT_EQ(player.text_of("Stats_Time/Text_Ticket"), "") << energy;
    }
}

} // namespace
