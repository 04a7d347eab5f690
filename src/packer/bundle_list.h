#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

/// A bundle file as it was written.
struct PackedBundle {
    std::string name;
    std::uintmax_t size = 0;
    std::string sha256;
};

/// Where a bundle lies below the output folder.
std::filesystem::path bundle_path(const std::string& name);

/// The JSON list of the downloadable bundles that the server hands to devices.
std::string bundle_list(const std::vector<PackedBundle>& bundles);

} // namespace packer
