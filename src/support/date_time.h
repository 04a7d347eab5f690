#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace support {

using UtcTime = std::chrono::sys_seconds;

/// What the protocol sends for a time that is not set.
inline constexpr std::string_view no_date_time = "0000-00-00 00:00:00";

UtcTime system_utc_now();

/// Reads "2025-03-01 12:30:00" or "2025-03-01"; nothing for any other text and for `no_date_time`.
std::optional<UtcTime> parse_date_time(std::string_view text);
std::string format_date_time(UtcTime time);
std::string format_date(UtcTime time);

/// "hh:mm:ss", without whole days.
std::string format_countdown(std::chrono::seconds left);
/// "dd:hh:mm:ss".
std::string format_days_countdown(std::chrono::seconds left);

} // namespace support
