/*
 * Begins an account's day and week anew when they are first asked for after the UTC date has moved
 * on; nothing here runs on a timer. Callers therefore go through today and this_week before they
 * rely on stored progress. Weekly boards need no clearing, because their names carry the week's
 * Monday.
 */
#include "server/progression/periods.h"

namespace server {
namespace {

using namespace std::chrono;

/// Each weekly ranking and the entry of the table "messages" that names it and holds its prizes.
constexpr std::array<std::pair<const char*, int>, 4> prize_messages{
    {{"arena", 2}, {"event", 3}, {"idleEvent", 4}, {"eventStaffel", 5}}};

int day_number(sys_days day) {
    return static_cast<int>(day.time_since_epoch().count());
}

void send_prizes(Call& call, Account& account) {
    for (const auto& [kind, message] : prize_messages) {
        if (const auto place = call.store.score_of(weekly_board(kind, account.progress.week), account.id)) {
            account.inbox.push_back({.id = message, .rank = place->rank, .typ = "event"});
        }
    }
}

} // namespace

DayProgress& today(const Call& call, Account& account) {
    const int day = day_number(floor<days>(call.now));
    if (account.progress.day.day < day) {
        account.progress.day = {.day = day};
    }
    return account.progress.day;
}

WeekProgress& this_week(Call& call, Account& account) {
    const sys_days day = floor<days>(call.now);
    // The difference of weekdays is 0 to 6 days: a Sunday numbered 10 gives 10 - 6 = 4, its
    // Monday.
    const int monday = day_number(day - (weekday(day) - Monday));
    if (account.progress.week.monday < monday) {
        // Has to run before the week is replaced, as it looks up the boards of the week being
        // left.
        send_prizes(call, account);
        account.progress.week = {.monday = monday};
    }
    return account.progress.week;
}

support::UtcTime start_of(int day) {
    return sys_days(days(day));
}

std::string last_day(const WeekProgress& week) {
    return support::format_date(start_of(week.monday + 6));
}

std::string weekly_board(const std::string& kind, const WeekProgress& week) {
    return kind + "/" + support::format_date(start_of(week.monday));
}

} // namespace server
