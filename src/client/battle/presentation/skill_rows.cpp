/*
 * Builds, at compile time, one table of how the skills look and sound on both boards, and finds a
 * skill's row in it by type. The rows of the card skills and of the castling skills are joined
 * into `skill_rows`; `row_index` then notes where each type's row stands, and `row_of` reads the
 * one through the other. The rows may therefore stand in any order, while the static assertions
 * stop the build if a skill is left out or listed twice. What a row doesn't name keeps the default
 * from `StageLook` or `SkillLook`.
 */
#include "client/battle/presentation/skill_rows.h"

#include <algorithm>
#include <array>

#include "client/battle/presentation/castling_skill_rows.h"
#include "client/battle/presentation/flat_beat_lists.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using enum rules::SkillType;
using enum Values;
using enum ImpactEnds;
using namespace flat_beat_lists;

/// The rows of the skills of the cards; those of a castling are in castling_skill_rows.h.
constexpr SkillRow card_skill_rows[] = {
    {Bow,
     {.missile = "prefab_bow_fly",
      .arc = 120,
      .seconds = 0.45f,
      .shot_sound = "bow_shot",
      .hit_sound = "bow_hit",
      .on_target = "prefab_bow",
      .impact_seconds = 0.25f,
      .tail_seconds = 1,
      .death = "prefab_death_bow"},
     {.missile = "Arrow",
      .trail = Color::rgb(0xFFF2C0),
      .shot_sound = "bow_shot",
      .kill_to_zero = true,
      .strikes_by_card = true,
      .popup_seconds = 0.7f,
      .beats = bow_flat_beats}},
    // Four blows a quarter of a second apart.
    {Punch,
     {.missile = "prefab_punch_fly",
      .seconds = 0.5f,
      .hit_sound = "punch",
      .on_each_hit = "prefab_punch",
      .impact_seconds = 1,
      .values = polled,
      .tail_seconds = 2,
      .impact_ends = before_cards,
      .tells_card_value = true,
      .death = "prefab_death_punch"},
     {.missile = "Punch",
      .trail = Color::rgb(0xFF8A5C),
      .kill_to_zero = true,
      .strikes_by_card = true,
      .field = "006_field",
      .one_exchange = true,
      .beats = punch_flat_beats}},
    {Bomb,
     {.missile = "prefab_bomb_fly",
      .arc = 420,
      .seconds = 1,
      .hit_sound = "bomb_explosion",
      .on_target = "prefab_bomb",
      .on_ground = "prefab_bomb2",
      .impact_seconds = 1.5f,
      .values = polled,
      .tail_seconds = 1,
      .tells_card_value = true,
      .death = "prefab_death_bomb"},
     {.missile = "Bomb",
      .spins = true,
      .trail = Color::rgb(0xFFB040),
      .needs_hits = true,
      .field = "001_field",
      .popup_seconds = 0.7f,
      .beats = bomb_flat_beats}},
    {Thunderforce,
     {.missile = "prefab_thunderforce_fly",
      .arc = 340,
      .hit_sound = "fireblast_shot",
      .on_each_hit = "prefab_thunderforce",
      .impact_seconds = 1.2f,
      .values = polled,
      .tail_seconds = 2,
      .impact_ends = before_cards,
      .tells_card_value = true,
      .death = "prefab_death_thunderforce"},
     {.missile = "Thunder",
      .trail = Color::rgb(0x9FE0FF),
      .popup_seconds = 0.7f,
      .opposing_popup_seconds = 1,
      .launch = Launch::up_to_three,
      .beats = thunderforce_flat_beats}},
    {Poison,
     {.missile = "prefab_poison_fly",
      .arc = 300,
      .shot_sound = "poison",
      .hit_sound = "poison_hit",
      .on_target = "prefab_poison",
      .reaction = "droop",
      .impact_seconds = 1.25f,
      .death = "prefab_death_poison"},
     {.missile = "Poison",
      .spins = true,
      .trail = Color::rgb(0x8CE63C),
      .status = "Poison",
      .beats = poison_flat_beats}},
    {Downgrade,
     {.missile = "prefab_downgrade_fly",
      .arc = 220,
      .hit_sound = "downgrade",
      .on_target = "prefab_downgrade",
      .reaction = "droop",
      .impact_seconds = 1.25f},
     {.missile = "Downgrade",
      .trail = Color::rgb(0xB070FF),
      .status = "Attack",
      .sign = -1,
      .shot_sound = "bow_shot",
      .beats = downgrade_flat_beats}},
    {Energykill,
     {.missile = "prefab_energykill_fly",
      .arc = 220,
      .hit_sound = "shield",
      .on_target = "prefab_energykill",
      .reaction = "droop",
      .impact_seconds = 0.75f,
      .one_more_frame = true},
     {.missile = "Energykill",
      .trail = Color::rgb(0x6070FF),
      .status = "Energy",
      .sign = -1,
      .shot_sound = "bow_shot",
      .beats = energykill_flat_beats}},
    {Heal,
     {.missile = "prefab_heal_fly",
      .arc = 300,
      .hit_sound = "heal",
      .on_ground = "prefab_heal",
      .on_each_hit = "prefab_heal2",
      .reaction = "cheer",
      .values = timed,
      .values_seconds = 1.25f,
      .one_more_frame = true},
     {.missile = "Heal",
      .spins = true,
      .trail = Color::rgb(0x70FF90),
      .status = "Health",
      .field = "002_field",
      .launch = Launch::up_to_three,
      .beats = heal_flat_beats}},
    {Shield,
     {.missile = "prefab_shield_fly",
      .arc = 300,
      .hit_sound = "shield",
      .on_ground = "prefab_shield",
      .reaction = "cheer",
      .one_more_frame = true},
     {.missile = "Shield",
      .spins = true,
      .trail = Color::rgb(0x60C8FF),
      .status = "Shield",
      .field = "002_field",
      .beats = shield_flat_beats}},
    {Statusheal,
     {.missile = "prefab_statusheal_fly",
      .arc = 340,
      .hit_sound = "heal",
      .on_target = "prefab_statusheal",
      .reaction = "cheer",
      .card_seconds = 1.25f,
      .one_more_frame = true},
     {.missile = "Statusheal",
      .spins = true,
      .trail = Color::rgb(0xC0FFF0),
      .status = "Statusheal",
      .field = "002_field",
      .beats = statusheal_flat_beats}},
    // The card comes with the third of its impacts.
    {Motivation,
     {.missile = "prefab_motivation_fly",
      .arc = 300,
      .hit_sound = "heal",
      .on_target = "prefab_motivation",
      .reaction = "cheer",
      .impact_seconds = 0.5f,
      .one_more_frame = true},
     {.missile = "Motivation",
      .trail = Color::rgb(0xFFC23C),
      .status = "Attack",
      .field = "002_field",
      .beats = motivation_flat_beats}},
    // Three impacts a quarter of a second apart, each followed by a quarter.
    {Energydrink,
     {.missile = "prefab_energydrink_fly",
      .arc = 340,
      .hit_sound = "energydrink",
      .on_target = "prefab_energydrink",
      .reaction = "cheer",
      .impact_seconds = 0.75f,
      .card_seconds = 1.25f,
      .one_more_frame = true},
     {.missile = "Energydrink",
      .spins = true,
      .trail = Color::rgb(0x40E0FF),
      .status = "Energy",
      .field = "002_field",
      .beats = energydrink_flat_beats}},
};

/// The card skills' rows, then those of the castling skills.
constexpr auto skill_rows = [] {
    // The braces give every element a value before the copies overwrite it. A constant may hold
    // nothing uninitialised, and `SkillRow::type` has no default of its own.
    std::array<SkillRow, std::size(card_skill_rows) + std::size(castling_rows::castling_skill_rows)> all{};
    // The inner copy runs first, and its `out` is the place just after the last row it wrote. The
    // twelve card rows fill places 0 to 11, so the first castling row goes to place 12. The array
    // is exactly as long as both lists together, so nothing is left over.
    std::ranges::copy(castling_rows::castling_skill_rows,
                      std::ranges::copy(card_skill_rows, all.begin()).out);
    return all;
}();

// Asking for exactly one row matters because `row_index` would hide either mistake. A skill
// without a row would keep index 0 and so get the first row, Bow's; of two rows for one skill, the
// later would silently win.
static_assert(rules::lists_every_skill([](const rules::SkillFacts& facts, std::string_view) {
                  return std::ranges::count(skill_rows, facts.type, &SkillRow::type) == 1;
              }),
              "a skill of rules::skill_facts has no row in skill_rows.cpp (a castling skill: in "
              "castling_skill_rows.h), or more than one");
// The check above starts from the skills and so can't notice a row too many. Comparing the sizes
// does: one extra row makes the table longer than `skill_count`, and the build stops.
static_assert(skill_rows.size() == rules::skill_count, "every row is a skill's");

/// Where each skill's row stands.
constexpr auto row_index = [] {
    // The number behind a skill's type is its place in this array, so the types have to run from 0
    // to `skill_count` - 1. A type beyond that would index past the end, which the compiler
    // rejects while it works out a constant.
    std::array<std::size_t, rules::skill_count> index{};
    for (std::size_t row = 0; row < skill_rows.size(); ++row) {
        // Punch's row is the second of the table, so the place for Punch holds 1.
        index[static_cast<std::size_t>(skill_rows[row].type)] = row;
    }
    return index;
}();

} // namespace

// Takes two array lookups and no search. The type must be one of the game's skills, as nothing
// here checks its range; the 3D board asks `cast.known()` before it reads a row. The reference
// points into a constant table and stays valid for the whole run, so the skill routines may hold
// it across their waits.
const SkillRow& row_of(rules::SkillType type) {
    // For Bomb the index gives 2, and the third row is returned.
    return skill_rows[row_index[static_cast<std::size_t>(type)]];
}

} // namespace client
