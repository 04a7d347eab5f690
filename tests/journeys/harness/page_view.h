#pragma once

#include "journeys/harness/player.h"

namespace journey {

/// The address of the page that the page view on top shows, once it is in. Fails when no view opens.
std::string shown_page(Player& player);

/// Leaves the page view with its Back button, as many times as it has pages.
void close_page_view(Player& player);

} // namespace journey
