/*
 * Answers questions about a Linux desktop from the file system, the environment and the network
 * interfaces, and passes the wish to stay awake on to SDL. Where the system gives no answer, each
 * method picks a fallback instead of reporting an error.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "support/build_info.h"
#include "support/text.h"

namespace platform {
namespace {

bool has_connected_interface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return true; // Unknown: let the request find out.
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the pointer is tested before the family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int64_t DesktopDevice::free_storage_mb() const {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(data_folder_, error);
    // The shift divides by 2^20 and rounds down: 5,000,000 bytes give 4. A folder that cannot be
    // queried counts as having no room.
    return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

std::string DesktopDevice::system_language() const {
    // The first variable that is set and not empty decides; the later ones are not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting && *setting) {
            const std::string locale = setting;
            // "de_DE.UTF-8" and the list "de:en" both become "de".
            const std::string language = locale.substr(0, locale.find_first_of("_.:@"));
            return language == "C" || language == "POSIX" ? "en" : support::to_lower(language);
        }
    }
    return "en";
}

bool DesktopDevice::network_reachable() const {
    return server_is_local_ || has_connected_interface();
}

std::string DesktopDevice::app_version() const {
    return support::game_version();
}

void DesktopDevice::keep_awake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace platform
