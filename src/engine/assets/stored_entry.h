#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sound/mixer.h"

namespace engine {

/// Opens an entry that a zip file stores as it is, through a handle of its own, so that it may be read on
/// another thread than the bundle's. Gives none when the file lacks the entry or compresses it.
std::unique_ptr<SoundReader> open_stored_entry(const std::filesystem::path& file, const std::string& entry);

} // namespace engine
