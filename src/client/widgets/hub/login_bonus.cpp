/*
 * Opens the gift calendar at the start when a login was just credited, and draws its days from the
 * user's login bonus. Opening fills the cells before the window appears. Closing clears
 * `login_checked`, so a later start doesn't open it again for the same gift.
 */
#include "client/widgets/hub/login_bonus.h"

#include <algorithm>

#include "client/widgets/hub/item_picture.h"

namespace client {

namespace {

constexpr int text_day = 2103;

} // namespace

void MainScreen_LoginBonus::on_start() {
    const auto seen = [](const char* flag) { return game().preferences.get_int(flag) != 0; };
    if (user().CurrentLoginBonus.login_checked && seen("T_Homescreen") &&
        (!waits_for_hints || seen("MainScreen_STEP"))) {
        open_close_dailyRewards(true);
    }
}

void MainScreen_LoginBonus::open_close_dailyRewards(bool status) {
    if (status) {
        setup_daily_reward();
    } else {
        user().CurrentLoginBonus.login_checked = false;
    }
    _LoginBonusWindow.set_active(status);
}

void MainScreen_LoginBonus::setup_daily_reward() const {
    const protocol::LoginBonus& calendar = user().CurrentLoginBonus;
    // Finds the lowest day not yet collected. With days 1, 2 and 3 in `state` it is 4: days 1 to 3
    // are cleared, 1 and 2 past, 3 is today and 4 has the focus. With nothing collected it is 1,
    // and no cell is today.
    int next_day = 1;
    while (std::ranges::count(calendar.state, next_day) > 0) {
        ++next_day;
    }
    for (const int day : protocol::LoginMonthBonus::numbers()) {
        const Object cell = _LoginBonusWindow["Panel_Days"][fmt::format("Day_{}", day)];
        cell["Item"].set_picture(item_picture(calendar.bonus[day].id));
        cell["Text_Value"].set_text(calendar.bonus[day].val);
        if (classic) {
            // The classic hub ticks every collected day, names none and points at no next day.
            cell["Clear"].set_active(std::ranges::count(calendar.state, day) > 0);
            continue;
        }
        cell["Text_Day"].set_text(tr(text_day, day));
        cell["Clear"].set_active(day < next_day);
        cell["Past"].set_active(day < next_day - 1);
        cell["Today"].set_active(day == next_day - 1);
        cell["Focus"].set_active(day == next_day);
    }
}

ENGINE_COMPONENT(MainScreen_LoginBonus, _LoginBonusWindow, waits_for_hints, classic, open_close_dailyRewards);

} // namespace client
