#pragma once

#include <string>
#include <string_view>

namespace server {

/// What two clan names share when they differ only in the case of their letters, in any script: "Über Pawns",
/// "über pawns" and "ÜBER PAWNS" give the same, and so do "Straße" and "STRASSE". The names are stored as
/// they were typed; only comparisons and searches go by this.
std::string clan_name_key(std::string_view name);

} // namespace server
