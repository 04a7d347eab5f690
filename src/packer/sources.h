#pragma once

#include <filesystem>
#include <string>

#include "packer/catalog.h"

namespace packer {

// Each source reads its share of the content folder into the catalog. The list of them is in pack.cpp.

void add_art(const std::filesystem::path& content, Catalog& catalog);
void add_sounds(const std::filesystem::path& content, Catalog& catalog);
void add_animations(const std::filesystem::path& content, Catalog& catalog);
void add_characters(const std::filesystem::path& content, Catalog& catalog);
void add_tables(const std::filesystem::path& content, Catalog& catalog);
void add_stories(const std::filesystem::path& content, Catalog& catalog);
void add_scenes(const std::filesystem::path& content, Catalog& catalog);
void add_pages(const std::filesystem::path& content, Catalog& catalog);
void add_fonts(const std::filesystem::path& content, Catalog& catalog);

/// Adds the SVG files and picture variants at any depth below `folder`.
void add_drawings(const std::filesystem::path& folder, const std::string& bundle, Catalog& catalog);

} // namespace packer
