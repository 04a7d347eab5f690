#pragma once

#include "rules/entry.h"
#include "rules/turn.h"

namespace rules {

/// Plays a turn that `check_turn` accepts, and sets the battle's result if the turn ends it.
Entry play_turn(Battle& battle, const Turn& turn);

/// The same, but without the costly test whether the next side has a legal move. For a search, which
/// generates those moves anyway.
Entry resolve_turn(Battle& battle, const Turn& turn);

} // namespace rules
