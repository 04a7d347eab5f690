/*
 * Translates effect names into animation names through a constant table, and separately puts
 * short-lived random blasts on the board. A blast goes through a fixed path: is the bundle's file
 * there, does a randomly named template load, then an instance at the location's place with a
 * timed end. Either check may fail, and the caller then gets false with nothing made.
 */
#include "client/battle/presentation/effect_catalogue.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "client/core/state/asset_bundle_handler.h"

namespace client {

namespace {

// The first column is the key and should stay unique, since the search returns the first match.
// The second may repeat: Motivation and Shield share one animation. Keys match letter for letter,
// so "projectil" is found and "Projectil" is not.
constexpr EffectEntry effects[] = {
    {"Bomb", "explosion_2_00"},
    {"Bow", "ground_explosion_00"},
    {"Downgrade", "__status_effect_01__KO_000"},
    {"Energydrink", "__status_effects_04__health_000"},
    {"Energykill", "energykill"},
    {"Heal", "__status_effects_04__heart_000"},
    {"Motivation", "__status_effects_04__health_000"},
    {"Poison", "smoke02_out_00000"},
    {"Poisonhit", "__status_effect_03__poisoned_000"},
    {"Shield", "__status_effects_04__health_000"},
    {"Statusheal", "__status_effects_04__health_000"},
    {"Thunderforce", "explosion_1_00"},
    {"projectil", "dark_projectile_01"},
    {"projectil_smoke", "dark_smoke_2_single_01"},
    {"woodspikes", "long_wood_spikes_01"},
    {"firering", "flame_ring_hole_red_01"},
    {"firerwall", "flame_02_red_01"},
    {"Win", "V_skeleton-animation_0"},
    {"Lose", "L_skeleton-animation_0"},
    {"LetsGo", "G_skeleton-animation_0"},
};

// Where a blast stands in depth, in front of the pieces.
constexpr float blast_depth = -300;
/// Longer than the longest part of any blast.
constexpr float blast_holder_seconds = 4;

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const EffectEntry> effect_table() {
    return effects;
}

std::optional<std::string_view> effect_controller_name(std::string_view effect) {
    const auto found = std::ranges::find(effects, effect, &EffectEntry::effect);
    if (found == std::end(effects)) {
        return std::nullopt;
    }
    return found->controller;
}

int random_blast_number() {
    return world().random_int(1, blast_count);
}

// The number is not padded: 7 gives "Explosion7_0".
std::string random_blast_name() {
    return fmt::format("Explosion{}_0", random_blast_number());
}

// With the error code, a failing file query does not throw but counts as a missing bundle.
bool explosions_bundle_present() {
    std::error_code error;
    return std::filesystem::exists(bundle_file("asset_explosions"), error);
}

bool create_hit_effekt_on_Gameobj(const Object& location, const Object& parent) {
    if (!explosions_bundle_present()) {
        return false;
    }
    const Template blast = bundles().LoadExplosions(random_blast_name());
    if (!blast) {
        return false;
    }
    // Only x and y come from the location; its own depth is replaced by `blast_depth`.
    const Vec3 at = location.position();
    const Object made = blast.instantiate(parent, {at.x, at.y, blast_depth});
    made.set_name("explosion");
    // Its parts end by themselves; this only clears the empty holder they leave.
    made.destroy_after(blast_holder_seconds);
    return true;
}

} // namespace client
