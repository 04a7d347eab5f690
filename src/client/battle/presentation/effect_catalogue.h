#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/core/game.h"

namespace client {

/// The battle's effect catalogue: which animation of the bundle "game_animations" stands for an effect name,
/// and the random blast of the bundle "asset_explosions" that lands on a king in check, on a card that is
/// turned up and on the relay's opponent.
struct EffectEntry {
    std::string_view effect;
    std::string_view controller;
};

/// All names the catalogue knows; a name is matched exactly, case and all.
std::span<const EffectEntry> effect_table();
/// The animation an effect name stands for, or none.
std::optional<std::string_view> effect_controller_name(std::string_view effect);

/// The blasts are numbered from 1 to this.
inline constexpr int blast_count = 35;
/// One of the blasts' numbers, each as likely as the others.
int random_blast_number();
/// "Explosion" + a random number + "_0".
std::string random_blast_name();
/// Whether the bundle of the blasts is on the device.
bool explosions_bundle_present();

/// Leaves a random blast, named "explosion", over `location` under `parent`; it stays there. False, and
/// nothing shown, when the bundle of the blasts is missing or gives no blast.
bool create_hit_effekt_on_Gameobj(const Object& location, const Object& parent);

} // namespace client
