#include "client/core/state/user_state.h"

namespace client {

namespace {

/// The currencies with the countdowns of the two refills. It follows the user state by itself.
class Common_PlayerStatusBar : public Component {
    void on_late_frame() override {
        user().refill();
        Load_Status_Bar();
        DashbordTimer();
    }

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

    void DashbordTimer() const {
        const Object times = object()["Stats_Time"];
        times["Text_Energy"].set_text(countdown(user().User_battery_task));
        times["Text_Ticket"].set_text(countdown(user().User_arena_task));
    }

    static std::string countdown(std::optional<support::UtcTime> full_at) {
        const support::UtcTime now = game().utc_now();
        return full_at > now ? support::format_countdown(*full_at - now) : "";
    }
};

ENGINE_COMPONENT(Common_PlayerStatusBar);

} // namespace

} // namespace client
