#include "server/account/belongings.h"
#include "server/core/call.h"

namespace server {
namespace {

/// The first profile of a day pays the next gift. A missed day loses nothing, and a full run starts over.
void grant_login_bonus(Call& call) {
    Account& account = call.account();
    LoginCalendar& calendar = account.calendar;
    protocol::LoginBonus& shown = call.reply.loginbonus;

    shown.login_checked = calendar.last_gift < std::chrono::floor<std::chrono::days>(call.now);
    if (shown.login_checked) {
        calendar = {.days = calendar.days % tables::calendar_days + 1, .last_gift = call.now};
        give_item(account, call.tables, call.tables.calendar.at(calendar.days));
    }
    for (int day = 1; day <= tables::calendar_days; ++day) {
        const tables::ItemStack& gift = call.tables.calendar.at(day);
        shown.bonus[day] = {gift.id, gift.value};
        if (day <= calendar.days) {
            shown.state.push_back(day);
        }
    }
}

} // namespace

void add_calendar(Features& features) {
    features.profile.add(grant_login_bonus);
}

} // namespace server
