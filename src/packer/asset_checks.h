#pragma once

#include <filesystem>

#include "packer/catalog.h"

namespace packer {

/// Every card of the cards table has its pictures, controllers and sounds.
void check_card_assets(const std::filesystem::path& content, const Catalog& catalog);

/// Every picture and sound that a scene, template or controller names outright exists. Names that are put
/// together from parameters are the engine's to check, when it loads them.
void check_asset_names(const std::filesystem::path& content, const Catalog& catalog);

} // namespace packer
