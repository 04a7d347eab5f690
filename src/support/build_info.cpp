/*
 * Tells the program's version and works out where its files lie, without creating any folder.
 */
#include "support/build_info.h"

#include <cstdlib>

namespace support {

namespace fs = std::filesystem;

std::string game_version() {
    return TAVRINEL_VERSION;
}

fs::path program_folder() {
    // Linux's link to the running executable, so the working directory does not matter; throws if
    // it cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path content_folder() {
    // A program in /opt/game/bin gets /opt/game/content.
    return program_folder().parent_path() / "content";
}

fs::path default_data_folder() {
    // An empty variable counts as unset. Without HOME too, the path is relative to the working
    // directory.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        return fs::path(data_home) / "tavrinel";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/tavrinel";
}

} // namespace support
