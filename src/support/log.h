#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace support::log {

/// An error is a fault of the program or its content; trouble from outside is a warning.
enum class Level { debug, info, warning, error };

void write(Level level, std::string_view line);

/// Lines below this level are not printed; the default is `warning`.
void print_from(Level level);

/// Hands every line of every level and thread to `listener`, one at a time. Empty stops that.
void listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace support::log
