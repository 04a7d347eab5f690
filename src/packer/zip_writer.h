#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace packer {

/// Replaces `path` by a zip file of these entries. The same entries always give the same bytes.
void write_zip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries);

} // namespace packer
