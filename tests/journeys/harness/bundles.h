#pragma once

#include <filesystem>
#include <string>

namespace journey {

class Player;

/// Gives a bundle on the device other bytes for one entry, keeping the rest.
void replace_in_bundle(const std::filesystem::path& bundle, const std::string& entry, std::string bytes);

/// The table `name` as the next start of the game downloads it: as a server that writes it so would serve its
/// bundle "xml_files", whose list names that bundle's hash. Call it once the player has an account.
void serve_table(Player& player, const std::string& name, std::string text);

/// The text of one of our own tables.
std::string own_table(const std::string& name);

} // namespace journey
