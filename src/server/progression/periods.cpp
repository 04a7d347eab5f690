#include "server/progression/periods.h"

namespace server {
namespace {

using namespace std::chrono;

/// The entry of the table "messages" that holds the prizes for each place.
constexpr int prize_message = 2;

int day_number(sys_days day) {
    return static_cast<int>(day.time_since_epoch().count());
}

void send_prizes(Call& call, Account& account) {
    for (const char* kind : {"arena", "event", "idleEvent", "eventStaffel"}) {
        if (const auto place = call.store.score_of(weekly_board(kind, account.progress.week), account.id)) {
            account.inbox.push_back({.id = prize_message, .rank = place->rank, .typ = "event"});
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
    const int monday = day_number(day - (weekday(day) - Monday));
    if (account.progress.week.monday < monday) {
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
