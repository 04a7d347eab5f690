#pragma once

#include "journeys/harness/player.h"

namespace journey {

/// A long evening of play from the hub: every scene that the hub leads to, in turn and `rounds` times, with a
/// story battle won by autoplay after each round, and back to the hub.
void spend_an_evening(Player& player, int rounds);

/// The scenes of the evening, in the order visited.
const std::vector<std::string>& evening_scenes();

} // namespace journey
