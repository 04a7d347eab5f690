#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

#include "packer/catalog.h"

namespace packer {

/// The folders that a run of the packer works with.
struct PackFolders {
    std::filesystem::path content;
    std::filesystem::path out;
    /// A cache that several checkouts share. Empty: a private one inside `out`, which is kept tidy.
    std::filesystem::path shared_cache = {};
};

/// What a run of the packer did.
struct PackReport {
    int assets_converted = 0;
    int bundles_written = 0;
    int bundles = 0;
    std::uintmax_t total_bytes = 0;
    /// Every file that the packed content was made from, inside the content folder or not.
    std::set<std::filesystem::path> sources;
};

/// Reads and checks all sources. Throws ContentError.
Catalog read_content(const std::filesystem::path& content);

/// Brings the output folder up to date with the sources. Throws ContentError before it changes any bundle.
PackReport pack(const PackFolders& folders);

} // namespace packer
