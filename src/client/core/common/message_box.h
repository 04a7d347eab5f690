#pragma once

#include "client/core/net/api.h"

namespace client {

/// Opens the scene's message box, and gives it for those who wait until it is closed.
Object show_message(std::string text);

/// Takes an accepted reply over into the user state, and shows the reason for any other. True when accepted.
bool accept(const Reply& reply);

} // namespace client
