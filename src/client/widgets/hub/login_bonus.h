#pragma once

#include "client/core/screen.h"

namespace client {

/// The template "login_bonus_window": the calendar of 28 gifts. It opens by itself after a gift was paid.
class MainScreen_LoginBonus : public Component {
public:
    void open_close_dailyRewards(bool status);

    Object _LoginBonusWindow;
    /// A new player is led to the story first.
    bool waits_for_hints = true;
    /// The classic hub's calendar.
    bool classic = false;

private:
    void on_start() override;

    void setup_daily_reward() const;
};

} // namespace client
