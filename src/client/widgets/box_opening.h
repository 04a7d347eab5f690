#pragma once

#include "client/core/screen.h"

namespace client {

/// Goes to the scene "PlayerPull" with the cards of an accepted reply. `origin` is the scene in which the
/// pack was bought or used; `animation` the box's picture, by default the one of its origin.
void open_box(const Reply& reply, std::string origin, std::optional<std::string> animation = std::nullopt);

Picture currency_icon(tables::Currency currency);
int balance_of(tables::Currency currency);

/// Throws up the picture of something that was bought or used, in a shower of sparks.
void celebrate(const std::string& image);

} // namespace client
