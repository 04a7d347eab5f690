#pragma once

#include "client/core/net/api.h"
#include "client/core/state/user_state.h"

namespace client {

/// Opens the scene's message box, and gives it for those who wait until it is closed.
Object show_message(std::string text);

/// Takes over into the user state what `what` names of an accepted reply, and shows the reason for any other
/// reply. True when accepted.
bool accept(const Reply& reply, Holdings what);

} // namespace client
