#pragma once

#include <filesystem>

#include "packer/pack.h"

namespace packer {

/// After a run that succeeded: touches `stamp`, and writes beside it, as the file of its name and ".d", what
/// make and ninja read as the stamp's dependencies: every file that the content was made from, every file and
/// folder below the content folder, so that a file added or removed is seen too, and every packed file, so
/// that one damaged or deleted by hand is packed again. The private cache does not count.
void write_stamp(const PackFolders& folders, const PackReport& report, const std::filesystem::path& stamp);

} // namespace packer
