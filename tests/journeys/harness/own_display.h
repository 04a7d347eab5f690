#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace journey {

/// An X display of the test's own, with a 1280x720 screen of 24 bits and no window manager, as a small
/// machine without a graphics card has. DISPLAY names it while it lives, so that windows open there.
class OwnDisplay {
public:
    /// Throws when the display cannot be started.
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t server_ = -1;
    /// What DISPLAY named before.
    std::optional<std::string> before_;
};

} // namespace journey
