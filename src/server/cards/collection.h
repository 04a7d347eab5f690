#pragma once

#include "server/account/account.h"

namespace server {

class Call;

/// Takes a unit out of the collection. Refuses one that the account does not own or that stands in a deck.
Unit take_spare_unit(Account& account, int unit_id);

/// Sells all of the units for runes, or refuses to sell any.
void sell_units(Call& call, const std::vector<int>& unit_ids);

} // namespace server
