#include "packer/depfile.h"

#include <set>
#include <string>

#include "support/files.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

/// A path as make reads it: blanks, '#' and '$' would otherwise end or change it.
std::string escaped(const fs::path& path) {
    std::string text;
    for (const char letter : fs::absolute(path).lexically_normal().string()) {
        if (letter == ' ' || letter == '#' || letter == '\\') {
            text += '\\';
        } else if (letter == '$') {
            text += '$';
        }
        text += letter;
    }
    return text;
}

void add_below(const fs::path& folder, std::set<fs::path>& files) {
    if (!fs::is_directory(folder)) {
        return;
    }
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->is_directory() && entry->path().filename() == ".cache") {
            entry.disable_recursion_pending();
            continue;
        }
        files.insert(entry->path());
    }
}

} // namespace

void write_stamp(const PackFolders& folders, const PackReport& report, const fs::path& stamp) {
    std::set<fs::path> files = report.sources;
    files.insert(folders.content);
    add_below(folders.content, files);
    // The output folder itself does not count: the build knows it by the name of the packing.
    add_below(folders.out, files);
    std::string text = escaped(stamp) + ":";
    for (const fs::path& file : files) {
        text += " \\\n  " + escaped(file);
    }
    support::write_file(stamp.string() + ".d", text + "\n");
    support::write_file(stamp, "");
}

} // namespace packer
