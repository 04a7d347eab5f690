/*
 * Finds and reads source files. The two listings return sorted paths, and an empty list where the
 * folder does not exist. Only reading a file reports failure, as a ContentError with the path.
 */
#include "packer/source_files.h"

#include <algorithm>

#include "packer/content_error.h"
#include "support/files.h"

namespace packer {

namespace fs = std::filesystem;

std::string read_source(const fs::path& path) {
    auto bytes = support::read_file(path);
    if (!bytes) {
        throw ContentError({path}, "cannot be read");
    }
    return std::move(*bytes);
}

// Searches all levels below the folder. Names that begin with a dot are left out, though folders
// with such names are still entered.
std::vector<fs::path> files_below(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no set order; sorting makes every run see the same one.
    std::ranges::sort(files);
    return files;
}

// Looks at one level only, unlike files_below().
std::vector<fs::path> folders_in(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(folders);
    return folders;
}

} // namespace packer
