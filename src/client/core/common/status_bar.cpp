#include "client/core/state/user_state.h"

namespace client {

namespace {

using std::chrono::seconds;

/// One count that the server refills by one each period until a refill time.
struct Refill {
    int& amount;
    /// What the count is raised to once the refill time has passed; nothing where it waits for the server.
    std::optional<int> full;
    std::optional<support::UtcTime> full_at;
    seconds period;
    /// The whole periods left at the last tick; 0 when the scene starts, so that the first tick only looks.
    int& periods_left;
};

/// One tick of a refill: adds one each time the time left falls below a whole period, and raises the count to
/// `full` once the refill time has passed. Gives the countdown to show, or nothing to keep the one shown.
std::optional<std::string> tick(const Refill& refill, support::UtcTime now) {
    if (!refill.full_at) {
        return std::nullopt;
    }
    if (now > *refill.full_at) {
        if (refill.full) {
            refill.amount = std::max(refill.amount, *refill.full);
        }
        return "";
    }
    const seconds left = std::chrono::floor<seconds>(*refill.full_at - now);
    const int periods = static_cast<int>(left / refill.period);
    if (periods < refill.periods_left) {
        ++refill.amount;
    }
    refill.periods_left = periods;
    return support::format_countdown(left);
}

/// The currencies, and a clock that counts the energy and the arena tickets up between replies, once a second from
/// when the scene starts. The values follow the user state by themselves.
class Common_PlayerStatusBar : public Component {
    void on_start() override { run(DashbordTimer()); }

    void on_late_frame() override { Load_Status_Bar(); }

    void Load_Status_Bar() const {
        const GameStart_UserInit& player = user();
        const Object bar = object();
        bar["Stats_Energy"]["Text_Value"].set_text(
            fmt::format("{} / {}", player.Battery, player.Max_battery));
        bar["Stats_Ticket"]["Text_Value"].set_text(player.User_arena_energy);
        bar["Stats_Gold"]["Text_Value"].set_text(player.Gold);
        bar["Stats_Gem"]["Text_Value"].set_text(player.Diamand);
        bar["Stats_Rune"]["Text_Value"].set_text(player.Rune);
    }

    Routine DashbordTimer() {
        for (;;) {
            GameStart_UserInit& player = user();
            const Object times = object()["Stats_Time"];
            const support::UtcTime now = game().utc_now();
            const Refill tickets{player.User_arena_energy, most_tickets, player.User_arena_task, ticket_period,
                                 counter_ticket};
            // Past its refill time the energy shows what the last reply said, but the shop and the classic hub
            // fill it up as they fill the tickets.
            const std::string& scene = world().scene_name();
            const bool fills_energy = scene == "Laden" || scene == "HomeScreen";
            const Refill energy{player.Battery, fills_energy ? std::optional(player.Max_battery) : std::nullopt,
                                player.User_battery_task, energy_period, counter_battery};
            if (const auto countdown = tick(tickets, now)) {
                times["Text_Ticket"].set_text(*countdown);
            }
            if (const auto countdown = tick(energy, now)) {
                times["Text_Energy"].set_text(*countdown);
            }
            co_await wait_seconds(1);
        }
    }

    static constexpr int most_tickets = 5;
    static constexpr seconds ticket_period{5400}, energy_period{300};
    int counter_ticket = 0, counter_battery = 0;
};

ENGINE_COMPONENT(Common_PlayerStatusBar);

} // namespace

} // namespace client
