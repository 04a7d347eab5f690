#pragma once

#include <filesystem>
#include <string>

namespace packer {

/// The table "cards" with every level of every card, worked out from the level 1 values and the growth in
/// tables/cards/. Refuses a card that the battle could not play.
std::string expand_cards(const std::filesystem::path& content);

} // namespace packer
