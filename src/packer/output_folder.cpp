/*
 * Writes packed files where they differ from what is on disk, and records each path so that
 * remove_leftovers can delete the rest. A bundle has a stamp file with a fingerprint and the hash
 * of its zip, so an unchanged bundle is neither rebuilt nor read. remove_leftovers has to run
 * after the last write has finished: it takes no lock and deletes whatever has not been recorded
 * yet.
 */
#include "packer/output_folder.h"

#include <sstream>

#include "packer/source_files.h"
#include "packer/zip_writer.h"
#include "support/crypto.h"
#include "support/files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* stamp_folder = ".stamps";
// The stamps are listed too, so the stamp of a vanished bundle goes with it. Files outside these
// folders, such as bundles.json, are not removed.
constexpr const char* packed_folders[] = {"Battle_Assets", "Player_Assets", "tables", "pages", stamp_folder};

/// Identifies both what a bundle is made of and the file that lies there now, without reading that file.
std::string fingerprint(const fs::path& file, const Assets& assets, const AssetCache& cache) {
    // With an error code these calls do not throw for a missing file but return fixed extreme
    // values, which then go into the fingerprint.
    std::error_code missing;
    std::string facts = std::to_string(fs::file_size(file, missing)) + " " +
                        std::to_string(fs::last_write_time(file, missing).time_since_epoch().count());
    for (const auto& [entry, asset] : assets) {
        facts += "\n" + entry + " " + cache.key_of(asset);
    }
    return support::sha256_hex(facts);
}

} // namespace

PackedBundle OutputFolder::write_bundle(const std::string& name, const Assets& assets,
                                        const AssetCache& cache) {
    const fs::path file = folder_ / bundle_path(name);
    const fs::path stamp = fs::path(stamp_folder) / name;
    keep(file);

    std::string stamped;
    std::string sha256;
    // Without a stamp both strings stay empty, which matches no fingerprint, so the bundle is
    // written.
    std::istringstream(support::read_file(folder_ / stamp).value_or("")) >> stamped >> sha256;
    if (stamped != fingerprint(file, assets, cache)) {
        std::map<std::string, std::string> entries;
        for (const auto& [entry, asset] : assets) {
            entries.emplace(entry, cache.bytes_of(asset));
        }
        write_zip(file, entries);
        ++bundles_written_;
        // Taken anew, because writing changed the size and time that the fingerprint covers.
        stamped = fingerprint(file, assets, cache);
        sha256 = support::sha256_hex(read_source(file));
    }
    write_file(stamp, stamped + " " + sha256 + "\n");
    return {name, fs::file_size(file), sha256};
}

void OutputFolder::write_file(const fs::path& path, const std::string& bytes) {
    const fs::path file = folder_ / path;
    keep(file);
    // A missing file equals no content, not even an empty one, so empty files are created too.
    if (support::read_file(file) != bytes) {
        support::write_file(file, bytes);
    }
}

void OutputFolder::remove_leftovers() const {
    for (const char* folder : packed_folders) {
        for (const fs::path& file : files_below(folder_ / folder)) {
            if (!current_files_.contains(file)) {
                fs::remove(file);
            }
        }
    }
}

void OutputFolder::keep(const fs::path& file) {
    // Guards the set alone; threads that write at the same time need different paths.
    const std::lock_guard lock(mutex_);
    current_files_.insert(file);
}

} // namespace packer
