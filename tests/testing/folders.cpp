/*
 * Provides the folders that tests read and write; a temporary one lives as long as its TempFolder.
 */
#include "testing/folders.h"

#include "support/build_info.h"
#include "support/crypto.h"

namespace testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / ("tavrinel-" + support::random_hex(8))) {
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal doesn't throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path source_folder() {
    return TAVRINEL_SOURCE_DIR;
}

fs::path shots_folder() {
    const fs::path folder = support::program_folder().parent_path() / "shots";
    fs::create_directories(folder);
    return folder;
}

} // namespace testing
