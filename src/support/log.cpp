/*
 * Sends each line to a console logger on stderr and then to an optional listener, with one mutex
 * around both and around changes to them.
 */
#include "support/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace support::log {

namespace {

/// Where lines go.
struct Outlet {
    Outlet() {
        console.set_pattern("%T.%e %^%l%$ %v");
        console.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    // The sink is the single-threaded kind and relies on `mutex`.
    spdlog::logger console{"tavrinel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Outlet& outlet() {
    static Outlet instance;
    return instance;
}

spdlog::level::level_enum console_level(Level level) {
    using namespace spdlog::level;
    // Indexed by `Level`, so the order must follow that enum.
    constexpr level_enum levels[] = {level_enum::debug, level_enum::info, warn, err};
    return levels[static_cast<int>(level)];
}

} // namespace

void write(Level level, std::string_view line) {
    const std::lock_guard lock(outlet().mutex);
    outlet().console.log(console_level(level), line);
    // The listener gets lines below the console's level too. It runs under a mutex that is not
    // recursive, so it must not log or call `listen` itself.
    if (outlet().listener) {
        outlet().listener(level, line);
    }
}

void print_from(Level level) {
    const std::lock_guard lock(outlet().mutex);
    outlet().console.set_level(console_level(level));
}

void listen(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(outlet().mutex);
    outlet().listener = std::move(listener);
}

} // namespace support::log
