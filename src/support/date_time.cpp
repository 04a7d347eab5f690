/*
 * Converts between UTC times in whole seconds and the protocol's texts, and formats remaining time
 * as countdowns. The longer formats are built from the shorter ones.
 */
#include "support/date_time.h"

#include <fmt/core.h>

#include <cstdio>

namespace support {

using namespace std::chrono;

UtcTime system_utc_now() {
    return floor<seconds>(system_clock::now());
}

std::optional<UtcTime> parse_date_time(std::string_view text) {
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    // The copy supplies the terminating zero that sscanf needs and a string_view may lack.
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &y, &m, &d, &hour,
                                   &minute, &second);
    const year_month_day date = year(static_cast<int>(y)) / month(m) / day(d);
    // Three fields are a date alone, with the time left at midnight; four or five are a time cut
    // short. `no_date_time` fails at date.ok(), as does 30 February.
    if ((fields != 3 && fields != 6) || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::string format_date_time(UtcTime time) {
    return format_date(time) + " " + format_countdown(time - floor<days>(time));
}

std::string format_date(UtcTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string format_countdown(seconds left) {
    // A moment already past shows as zero. 90061 seconds are 25 hours, 1 minute and 1 second; the
    // hours wrap to give "01:01:01".
    const auto total = std::max(left, 0s).count();
    return fmt::format("{:02}:{:02}:{:02}", total / 3600 % 24, total / 60 % 60, total % 60);
}

std::string format_days_countdown(seconds left) {
    // Puts back the days that `format_countdown` drops: 90061 seconds give "01:01:01:01".
    return fmt::format("{:02}:{}", floor<days>(std::max(left, 0s)).count(), format_countdown(left));
}

} // namespace support
