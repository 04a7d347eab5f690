#pragma once

#include "server/battle/battle.h"

namespace server {

/// The whole battle as a reply carries it, except for `reward`. The check flags describe the last
/// `new_entries` of the history, which the client is about to play back.
protocol::Battledata battledata_of(const Battle& battle, std::size_t new_entries,
                                   const tables::Tables& tables);

/// The names and avatars of two armies.
protocol::BattleInfo battle_info_of(const Army& player, const Army& enemy);

} // namespace server
