#pragma once

#include "server/core/call.h"

namespace server {

/// The account's state of this UTC day, begun anew when the day has changed.
DayProgress& today(const Call& call, Account& account);

/// The same for the event week. Leaving a week behind sends its ranking prizes to the inbox.
WeekProgress& this_week(Call& call, Account& account);

/// The start of a day that is counted from 1970.
support::UtcTime start_of(int day);
/// The date of the week's Sunday.
std::string last_day(const WeekProgress& week);

/// The week's ranking of one kind of battle: "arena", "event", "idleEvent" or "eventStaffel".
std::string weekly_board(const std::string& kind, const WeekProgress& week);

} // namespace server
