#pragma once

#include "server/core/call.h"

namespace server {

/// The cards of that rarity which a pack can hold.
std::vector<int> cards_in(const tables::Offer& pack, int rarity, const tables::Cards& catalogue);

/// Draws `count` cards for the caller and puts them into the reply. Refuses when they would not fit.
void open_pack(Call& call, const tables::Offer& pack, int count);

} // namespace server
