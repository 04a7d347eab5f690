#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The user id that a sign-in stand-in reports, as 32 hex digits: the same on every device, different for
/// each provider, and not to be guessed without the passphrase. Capitals and outer blanks of the address do
/// not matter.
std::string derive_sign_in_id(std::string_view provider, std::string_view email, std::string_view passphrase);

} // namespace platform
