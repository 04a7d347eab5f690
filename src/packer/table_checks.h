#pragma once

#include <filesystem>

#include "packer/catalog.h"

namespace packer {

/// Refuses a table that breaks its format, lacks a language, has a gap or a repeated id, or refers to
/// nothing.
void check_tables(const std::filesystem::path& content, const Catalog& catalog);

/// Refuses chapters, missions and dialogues that could not be played to their end.
void check_stories(const std::filesystem::path& content, const Catalog& catalog);

} // namespace packer
