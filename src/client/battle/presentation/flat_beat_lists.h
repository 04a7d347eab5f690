#pragma once

#include "client/battle/presentation/flat_beat.h"

// The flat boards' rows of beats, for the skills' rows. A row names the skill's waits, sounds and popups from
// the moment its missiles are on their way; the board model takes the skill's values at `health`.

namespace client::flat_beat_lists {

using D = Beat::Do;
using P = Beat::Pace;

inline constexpr Beat land(float poll = 0) {
    return {D::land, "", poll};
}
inline constexpr Beat drop{D::drop};
inline constexpr Beat sound(const char* key) {
    return {D::sound, key};
}
inline constexpr Beat impact{D::impact};
inline constexpr Beat impacts{D::impact, "", 0, P::together, true};
inline constexpr Beat clear{D::clear};
inline constexpr Beat health{D::health};
inline constexpr Beat unpop{D::unpop};
inline constexpr Beat wait(float seconds) {
    return {D::wait, "", seconds};
}
// A damage or value pass shows the skill's own icon, or its status, unless it names another, so that a new
// skill may take the beats of one that it resembles.
inline constexpr Beat damage(float seconds, P pace = P::together) {
    return {D::damage, "", seconds, pace};
}
inline constexpr Beat damage(const char* icon, float seconds, P pace = P::together) {
    return {D::damage, icon, seconds, pace};
}
inline constexpr Beat reduce(const char* effect, float seconds, P pace = P::together) {
    return {D::reduce, effect, seconds, pace};
}
inline constexpr Beat value(float seconds = 0) {
    return {D::value, "", seconds};
}
inline constexpr Beat value(const char* icon, float seconds = 0) {
    return {D::value, icon, seconds};
}
inline constexpr Beat blows(const char* bounce) {
    return {D::blows, bounce};
}

inline constexpr Beat shield_beats[] = {land(),          drop,     impact, wait(0.2f),
                                        sound("shield"), value(1), clear,  health};
// The flat scene's Shield value outlives the shield.
inline constexpr Beat told_shield_value{D::value, "", 1, P::together, false, 1.25f};
inline constexpr Beat told_shield_beats[] = {
    land(), drop, impact, wait(0.2f), sound("shield"), told_shield_value, clear, health};
inline constexpr Beat shield_late_beats[] = {
    land(), drop, impact, wait(0.5f), sound("shield"), told_shield_value, clear, health};
inline constexpr Beat motivation_beats[] = {land(),   drop,  impact, sound("motivation"),
                                            value(1), clear, health};
inline constexpr Beat poison_beats[] = {land(),     drop,  impact,   sound("poison"),
                                        wait(0.7f), clear, value(1), health};
inline constexpr Beat energydrink_beats[] = {land(),   drop,  impact, wait(0.2f), sound("energydrink"),
                                             value(1), clear, health};
inline constexpr Beat statusheal_beats[] = {land(),          drop,     impact, wait(0.5f),
                                            sound("shield"), value(1), clear,  health};
// The opposing side's mark goes as its value comes.
inline constexpr Beat statusheal_short_beats[] = {land(),          drop,     impact, wait(0.5f), clear,
                                                  sound("shield"), value(1), health};
inline constexpr Beat energykill_beats[] = {land(),   drop,  impact, sound("energydrink"),
                                            value(1), clear, health};
inline constexpr Beat downgrade_beats[] = {land(), drop, impact, sound("downgrade"), value(1), clear, health};

inline constexpr Beat punch_beats[] = {land(), drop,      sound("punch"),         blows("punch"),
                                       health, damage(0), reduce("Bodyguard", 1), reduce("Shield", 1)};
inline constexpr Beat bow_beats[] = {
    land(), drop, impact, damage(0.7f), reduce("Bodyguard", 0.7f, P::each), reduce("Shield", 0.7f, P::each),
    health};
// The duels of the action panels follow the marks.
inline constexpr Beat bow_told_beats[] = {land(),
                                          drop,
                                          impact,
                                          damage(0.7f, P::each_on_opposing),
                                          reduce("Bodyguard", 0.7f, P::each),
                                          reduce("Shield", 0.7f, P::each),
                                          blows(""),
                                          health};
inline constexpr Beat bomb_beats[] = {land(),
                                      drop,
                                      impact,
                                      sound("bomb_explosion"),
                                      wait(0.7f),
                                      clear,
                                      damage(0.7f),
                                      reduce("Bodyguard", 0.7f),
                                      reduce("Shield", 0.7f),
                                      health};
inline constexpr Beat heal_beats[] = {land(),  wait(0.5f), drop,    impacts, sound("heal"),
                                      value(), health,     wait(1), unpop,   clear};
inline constexpr Beat heal_opposing_beats[] = {land(),        wait(0.5f), drop,    impacts, sound("heal"),
                                               value("Heal"), health,     wait(1), unpop,   clear};
inline constexpr Beat thunderforce_beats[] = {land(),
                                              drop,
                                              impacts,
                                              wait(0.7f),
                                              sound("heal"),
                                              damage(0.7f),
                                              unpop,
                                              reduce("Bodyguard", 0.7f),
                                              reduce("Shield", 0.7f),
                                              health,
                                              clear};
inline constexpr Beat thunderforce_opposing_beats[] = {land(),
                                                       drop,
                                                       impacts,
                                                       wait(0.7f),
                                                       sound("heal"),
                                                       damage("Thunder", 1),
                                                       unpop,
                                                       reduce("Bodyguard", 1),
                                                       reduce("Shield", 1),
                                                       health,
                                                       clear};

// Poisonshots: the first projectile that lands ends all three; the hit sounds before or after a moment.
inline constexpr Beat volley_late_beats[] = {
    land(0.3f), wait(0.25f), drop, sound("poisonshot_hit"), impacts, wait(1), clear, value(0.7f), health};
inline constexpr Beat volley_early_beats[] = {
    land(0.1f), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1), clear, value(0.7f), health};
inline constexpr Beat told_volley_late_beats[] = {land(0.3f), wait(0.25f), drop,  sound("poisonshot_hit"),
                                                  impacts,    wait(1),     clear, health};
inline constexpr Beat told_volley_early_beats[] = {
    land(0.1f), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1), clear, health};
inline constexpr Beat told_volley_quick_late_beats[] = {
    land(0.1f), wait(0.25f), drop, sound("poisonshot_hit"), impacts, wait(1), clear, health};
inline constexpr Beat told_volley_quick_early_beats[] = {
    land(), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1), clear, health};
inline constexpr Beat fireblast_beats[] = {
    land(), wait(0.2f), drop, impacts, wait(1), clear, damage(1), reduce("Bodyguard", 1), health};
inline constexpr Beat groupprotect_beats[] = {sound("groupprotect"),
                                              impacts,
                                              wait(0.85f),
                                              clear,
                                              sound("shield"),
                                              {D::impact, "Shield", 0, P::together, true},
                                              value("Shield", 1),
                                              value("Statusheal", 1),
                                              clear,
                                              health};

// Each skill's beats, by scene, side and wing.
inline constexpr int any = FlatBeats::any, narrated = FlatBeats::narrated, opposing = FlatBeats::opposing;

inline constexpr FlatBeats shield_flat_beats[] = {{narrated, opposing, any, shield_late_beats},
                                                  {narrated, any, any, told_shield_beats},
                                                  {any, any, any, shield_beats}};
inline constexpr FlatBeats statusheal_flat_beats[] = {{narrated, opposing, any, statusheal_short_beats},
                                                      {any, any, any, statusheal_beats}};
inline constexpr FlatBeats bow_flat_beats[] = {{narrated, any, any, bow_told_beats},
                                               {any, any, any, bow_beats}};
inline constexpr FlatBeats bomb_flat_beats[] = {{narrated, opposing, any, bomb_beats, true},
                                                {any, any, any, bomb_beats}};
inline constexpr FlatBeats heal_flat_beats[] = {{narrated, opposing, any, heal_opposing_beats},
                                                {any, any, any, heal_beats}};
inline constexpr FlatBeats thunderforce_flat_beats[] = {
    {narrated, opposing, any, thunderforce_opposing_beats}, {any, any, any, thunderforce_beats}};
inline constexpr FlatBeats poisonshots_flat_beats[] = {{narrated, opposing, 1, told_volley_quick_late_beats},
                                                       {narrated, opposing, 0, told_volley_quick_early_beats},
                                                       {narrated, any, 1, told_volley_late_beats},
                                                       {narrated, any, 0, told_volley_early_beats},
                                                       {any, any, 1, volley_late_beats},
                                                       {any, any, 0, volley_early_beats}};
inline constexpr FlatBeats motivation_flat_beats[] = {{any, any, any, motivation_beats}};
inline constexpr FlatBeats poison_flat_beats[] = {{any, any, any, poison_beats}};
inline constexpr FlatBeats energydrink_flat_beats[] = {{any, any, any, energydrink_beats}};
inline constexpr FlatBeats energykill_flat_beats[] = {{any, any, any, energykill_beats}};
inline constexpr FlatBeats downgrade_flat_beats[] = {{any, any, any, downgrade_beats}};
inline constexpr FlatBeats punch_flat_beats[] = {{any, any, any, punch_beats}};
inline constexpr FlatBeats fireblast_flat_beats[] = {{any, any, any, fireblast_beats}};
inline constexpr FlatBeats groupprotect_flat_beats[] = {{any, any, any, groupprotect_beats}};

} // namespace client::flat_beat_lists
