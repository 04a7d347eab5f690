#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// The bytes of a source file. Throws ContentError when it cannot be read.
std::string read_source(const std::filesystem::path& path);

/// The files at any depth below `folder` whose names end in `suffix`, sorted. Hidden files do not count, and
/// a missing folder has none.
std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder,
                                               std::string_view suffix = "");

/// The folders directly inside `folder`, sorted.
std::vector<std::filesystem::path> folders_in(const std::filesystem::path& folder);

} // namespace packer
