#pragma once

#include <filesystem>
#include <string>

namespace support {

/// The version that client and server compare.
std::string game_version();

/// The folder of the running program.
std::filesystem::path program_folder();

/// The packer's output, which lies beside the programs' folder.
std::filesystem::path content_folder();

/// $XDG_DATA_HOME/tavrinel, or its usual place in the home folder.
std::filesystem::path default_data_folder();

} // namespace support
