#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "packer/catalog.h"

namespace packer {

/// Keeps rendered pictures and synthesised sounds in a folder, each under the hash of its source. Several
/// packers may use one folder at the same time.
class AssetCache {
public:
    AssetCache(std::filesystem::path folder, const Catalog& catalog);

    /// Changes whenever the asset's packed bytes could.
    const std::string& key_of(const Asset& asset) const { return keys_.at(&asset); }

    /// Converts every asset that the folder lacks, and says how many those were.
    int convert_missing() const;

    /// The packed bytes of an asset, after `convert_missing`.
    std::string bytes_of(const Asset& asset) const;

    /// Deletes what the catalog does not use.
    void remove_unused() const;

private:
    std::filesystem::path folder_;
    std::map<const Asset*, std::string> keys_;
    std::map<std::string, const Asset*> converted_by_key_;
};

} // namespace packer
