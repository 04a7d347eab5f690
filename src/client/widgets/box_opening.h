#pragma once

#include "client/core/screen.h"

namespace client {

/// Goes to the scene "PlayerPull" with the cards of an accepted reply. `origin` is the scene in which the
/// pack was bought or used; `animation` the box's picture, by default the one of its origin.
void open_box(const Reply& reply, std::string origin, std::optional<std::string> animation = std::nullopt);

/// The icon of the offer's currency; one that the shop's bundle lacks leaves the image as it was.
void show_currency(const Object& image, const tables::Offer& offer);
int balance_of(tables::Currency currency);

/// Throws up the picture of something that was bought or used, in a shower of sparks.
void celebrate(const std::string& image);

} // namespace client
