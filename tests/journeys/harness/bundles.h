#pragma once

#include <filesystem>
#include <string>

namespace journey {

/// Gives a bundle on the device other bytes for one entry, keeping the rest.
void replace_in_bundle(const std::filesystem::path& bundle, const std::string& entry, std::string bytes);

} // namespace journey
