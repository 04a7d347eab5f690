#include <gtest/gtest.h>

#include "journeys/harness/player.h"

using namespace journey;
using namespace std::chrono_literals;

namespace {

/// The energy and the tickets count up on their own between replies, in every scene that shows them.
class RefillClock : public ::testing::TestWithParam<std::string>, protected Player {};

TEST_P(RefillClock, AddsOneAsEachPeriodEndsFromTheFirstTickOnAndFillsUpAtTheRefillTime) {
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
    // The shop and the classic hub fill the energy up at its refill time; the other scenes wait for the server.
    const int full = GetParam() == "MainScreen" ? 13 : 50;
    for (const auto& [after, energy, tickets] : {Moment{0s, 10, 3}, Moment{90s, 10, 3}, Moment{110s, 11, 4},
                                                 Moment{410s, 12, 4}, Moment{710s, 13, 4}, Moment{1010s, full, 4},
                                                 Moment{5510s, full, 5}}) {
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

/// Past the refill time the tickets are raised to five; the energy is raised to its cap in the shop, while the
/// other scenes show what the server said until its next reply. The countdowns go empty; no count is lowered.
TEST(RefillClockAfterTheRefillTime, RaisesTicketsToFiveAndEnergyToItsCapOnlyInTheShopAndLowersNeither) {
    Player player;
    player.with_account();
    struct Case {
        const char* scene;
        int tickets, shown_tickets, energy, shown_energy;
    };
    for (const auto& [scene, tickets, shown_tickets, energy, shown_energy] :
         {Case{"Laden", 7, 7, 60, 60}, Case{"Laden", 3, 5, 20, 50}, Case{"Laden", 5, 5, 50, 50},
          Case{"MainScreen", 3, 5, 20, 20}, Case{"MainScreen", 7, 7, 60, 60}}) {
        player.start_at(scene, [&] {
            GameStart_UserInit& account = user();
            account.User_arena_energy = tickets;
            account.User_arena_task = player.now() - 1s;
            account.Battery = energy;
            account.Max_battery = 50;
            account.User_battery_task = player.now() - 1s;
        });
        player.wait(1);
        EXPECT_EQ(user().User_arena_energy, shown_tickets) << scene << tickets;
        EXPECT_EQ(player.text_of("Stats_Ticket/Text_Value"), std::to_string(shown_tickets)) << scene << tickets;
        EXPECT_EQ(user().Battery, shown_energy) << scene << energy;
        EXPECT_EQ(player.text_of("Stats_Energy/Text_Value"), fmt::format("{} / 50", shown_energy)) << scene << energy;
        EXPECT_EQ(player.text_of("Stats_Time/Text_Energy"), "") << scene << energy;
        EXPECT_EQ(player.text_of("Stats_Time/Text_Ticket"), "") << scene << energy;
    }
}

} // namespace
