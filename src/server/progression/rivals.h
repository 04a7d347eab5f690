#pragma once

#include "server/battle/army.h"

namespace server {

/// The ids of all cards from the commonest to the rarest, with the races taking turns.
std::vector<int> roster(const tables::Tables& tables);

/// The cards of the roster that can stand as a king, in its order. An event's opponent is one of them: its army
/// goes by the name and picture of the card that leads it, and the match-up shows the king.
std::vector<int> kings(const tables::Tables& tables);

/// A deck of the leader's race, always the same for a leader and level. The higher the level, the more of its
/// slots hold the race's rarer cards. `percent` raises attack and health.
Army rival_army(const tables::Tables& tables, int leader_card, int level, int percent = 0);

} // namespace server
