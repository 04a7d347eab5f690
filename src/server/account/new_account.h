#pragma once

#include "server/account/account.h"

namespace server {

class Call;

/// Makes an account that can fight its first battle at once, and signs it in. Refuses a bad or taken name.
Account& open_account(Call& call, const std::string& name);

/// Whether a text that a player typed is well-formed UTF-8 without control characters, of a length in UTF-16
/// units within the bounds.
bool is_fit_text(const std::string& text, int min_length, int max_length);

} // namespace server
