#pragma once

#include <functional>
#include <string>
#include <vector>

#include "journeys/harness/player.h"

namespace bench {

/// A scene of the game, as the benchmarks visit it.
struct Scene {
    std::string name;
    /// How a player gets there; by default straight from the loader.
    std::function<void(journey::Player&)> reach = {};
    /// What a player does there, between spells of idling; by default whatever the benchmark does elsewhere.
    std::function<void(journey::Player&)> touch = {};
    /// What a player waits for before the scene rests, such as a pack that deals its cards; by default nothing.
    std::function<void(journey::Player&)> settle = {};
};

/// Every scene of the game, by name.
const std::vector<Scene>& every_scene();

/// Takes the player into the scene.
void enter(journey::Player& player, const Scene& scene);

/// Fills the collection up to `count` cards, of every kind and at several levels.
void own_cards(journey::Player& player, int count);

} // namespace bench
