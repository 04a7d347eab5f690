#pragma once

#include <string>
#include <string_view>

namespace protocol {

/// The salt that game and server share unless `--account-salt` gives another. It tells requests of the game
/// from stray ones and is no secret.
inline constexpr const char* default_account_salt = "sixteen-a-side-8";

/// The "{HASH}" of `ApiLinks::CreateUser`.
std::string account_hash(std::string_view name, std::string_view salt = default_account_salt);

} // namespace protocol
