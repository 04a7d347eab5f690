#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "packer/asset_cache.h"
#include "packer/bundle_list.h"

namespace packer {

/// The folder of packed content. Files that are already right are left untouched. Safe to use from several
/// threads.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    PackedBundle write_bundle(const std::string& name, const Assets& assets, const AssetCache& cache);
    void write_file(const std::filesystem::path& path, const std::string& bytes);

    /// Deletes the bundles, tables and pages that an earlier run wrote and this one did not.
    void remove_leftovers() const;

    int bundles_written() const { return bundles_written_; }

private:
    void keep(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::set<std::filesystem::path> current_files_;
    std::atomic<int> bundles_written_ = 0;
};

} // namespace packer
