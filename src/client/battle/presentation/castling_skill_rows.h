/*
 * Holds constant data for three skills, each row a skill type with two groups of settings: the
 * first names prefabs and their timing, the second the flat board's missile, launch and beats. The
 * launch and the beats of a row have to fit each other: `land` polls for a volley and waits for a
 * ring to finish, while Groupprotect launches nothing and so its beats start with a sound, without
 * `land` or `drop`.
 */
#pragma once

// The rows of the skills that a castling fires, for the table of skill_rows.cpp.

#include "client/battle/presentation/flat_beat_lists.h"
#include "client/battle/presentation/skill_rows.h"

namespace client::castling_rows {

using enum rules::SkillType;
using enum Values;
using enum ImpactEnds;
using namespace flat_beat_lists;

// C++20 wants the named members in the order of their declaration, and one left out takes its
// default. Poisonshots needs its `status`, since its value beat names no icon and falls back to
// it; Fireblast's damage beat falls back to the skill's name instead.
inline constexpr SkillRow castling_skill_rows[] = {
    {Poisonshots,
     {.missile = "prefab_poisonshot_fly",
      .arc = 700,
      .seconds = 1,
      .shot_sound = "poisonshot_shot",
      .hit_sound = "poisonshot_hit",
      .on_each_hit = "prefab_poisonshot_hit",
      .reaction = "droop",
      .values = timed,
      .values_seconds = 2,
      .tells_loss = true,
      .landing = Landing::each_hit,
      .volley_gap = 0.6f},
     {.missile = "Poison",
      .spins = true,
      .trail = Color::rgb(0xA050E0),
      .status = "Poison",
      .shot_sound = "poisonshot_shot",
      .popup_seconds = 0.7f,
      .launch = Launch::volley,
      .beats = poisonshots_flat_beats}},
    {Fireblast,
     {.missile = "prefab_fireblast_fly",
      .arc = 900,
      .seconds = 1.4f,
      .shot_sound = "fireblast_shot",
      .hit_sound = "fireblast_shot",
      .on_each_hit = "prefab_fireblast_flame",
      .values = polled,
      .hold_seconds = 1,
      .tail_seconds = 1.5f,
      .impact_ends = with_cards,
      .death = "prefab_death_fireblast",
      .landing = Landing::far_wing,
      .after_shots = 0.5f},
     {.missile = "Fireblast",
      .spins = true,
      .trail = Color::rgb(0xFF6020),
      .shot_sound = "fireblast_shot",
      .launch = Launch::ring,
      .beats = fireblast_flat_beats}},
    // A yellow glow for a second, a blue one for another, and a second more.
    {Groupprotect,
     {.shot_sound = {},
      .on_each_hit = "prefab_groupprotect_yellow",
      .reaction = "cheer",
      .impact_seconds = 1,
      .values = timed,
      .hold_seconds = 1,
      .one_more_frame = true,
      .values_first = true,
      .impact_sound = "shield",
      .afterwards = "prefab_groupprotect_blue",
      .afterwards_seconds = 1},
     {.status = "Shield",
      .shot_sound = "",
      .field = "002_field",
      .launch = Launch::none,
      .beats = groupprotect_flat_beats}},
};

} // namespace client::castling_rows
