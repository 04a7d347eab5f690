#pragma once

#include "client/battle/scene/game_start.h"

// Shared by the files of the battle scene's control: start and resume, turns, and the end window.
namespace client {

Sound battle_music();
/// Whether the battle that the reply ends was won by this player.
bool is_won(const Reply& reply);

} // namespace client
