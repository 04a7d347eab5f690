#pragma once

#include <string>

namespace client {

/// What the lobby tells the player once as it opens next: why the match that was to begin has not.
std::string& lobby_notice();

} // namespace client
