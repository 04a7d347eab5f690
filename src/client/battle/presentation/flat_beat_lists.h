/*
 * Builds the flat boards' beat lists at compile time: small helpers make single beats, arrays
 * string them together, and the tables at the end pick an array by scene, side and wing.
 * `FlatView::play_beats` walks a list in order and returns at `health`; its next call goes on with
 * the beat after it. What stands before `health` is therefore seen before the board model changes,
 * and what stands after it is seen later.
 */
#pragma once

#include "client/battle/presentation/flat_beat.h"

// The flat boards' rows of beats, for the skills' rows. A row names the skill's waits, sounds and popups from
// the moment its missiles are on their way; the board model takes the skill's values at `health`.

namespace client::flat_beat_lists {

using D = Beat::Do;
using P = Beat::Pace;

// The poll counts for a volley only; the other launches ignore it. With 0 a volley is looked at
// every frame, with 0.3 after each 0.3 seconds and a frame.
inline constexpr Beat land(float poll = 0) {
    return {D::land, "", poll};
}
// Follows `land` because a volley goes on as soon as one missile is down, with the others still in
// the air.
inline constexpr Beat drop{D::drop};
inline constexpr Beat sound(const char* key) {
    return {D::sound, key};
}
// The empty name stands for the skill's own effect, here once on the target square.
inline constexpr Beat impact{D::impact};
// The last `true` is `on_hits`. An impact beat takes no time itself, so a wait or a pass has to
// follow if it is to be seen before `clear`.
inline constexpr Beat impacts{D::impact, "", 0, P::together, true};
inline constexpr Beat clear{D::clear};
// Ends the current call of `play_beats`; it shows nothing itself.
inline constexpr Beat health{D::health};
// Works ahead of its turn too: a pass that finds this beat before the next pass makes popups that
// stay until they are destroyed, rather than ones that end by themselves.
inline constexpr Beat unpop{D::unpop};
inline constexpr Beat wait(float seconds) {
    return {D::wait, "", seconds};
}
// A damage or value pass shows the skill's own icon, or its status, unless it names another, so that a new
// skill may take the beats of one that it resembles.
inline constexpr Beat damage(float seconds, P pace = P::together) {
    // The empty name makes the pass use the skill's own name as its icon.
    return {D::damage, "", seconds, pace};
}
inline constexpr Beat damage(const char* icon, float seconds, P pace = P::together) {
    return {D::damage, icon, seconds, pace};
}
// With `together` the pass waits its seconds even when no piece has the effect; with `each` an
// empty pass takes no time, as the wait follows each popup.
inline constexpr Beat reduce(const char* effect, float seconds, P pace = P::together) {
    return {D::reduce, effect, seconds, pace};
}
// With 0 seconds the next beat starts at once, as in the heal, whose wait comes later as a beat of
// its own. Write `value()` or `value(0.f)`: a bare `value(0)` does not compile, since 0 converts
// equally well to a float and to a null icon.
inline constexpr Beat value(float seconds = 0) {
    return {D::value, "", seconds};
}
// The icon also decides the colour: one that `rules::effect_named` knows is blue, others are red
// or green by the skill's sign.
inline constexpr Beat value(const char* icon, float seconds = 0) {
    return {D::value, icon, seconds};
}
// A name does more than sound: it also turns on the flight to hits away from the target and the
// "PunchHit" mark. With "" just the blows themselves are played.
inline constexpr Beat blows(const char* bounce) {
    return {D::blows, bounce};
}
// The opposing side's cast in the flat scene: another icon, another time, or a beat of its own.
inline constexpr Beat opposing_name(Beat beat, const char* name) {
    // The beat came in by value, so a shared constant such as `clear` can be passed without being
    // changed.
    beat.opposing_name = name;
    return beat;
}
// Zero is a real value here, unlike no value at all: `opposing_seconds(land(0.1f), 0)` makes the
// opposing side's poll run every frame.
inline constexpr Beat opposing_seconds(Beat beat, float seconds) {
    beat.opposing_seconds = seconds;
    return beat;
}
// A beat that is not told for a cast is skipped whole, its wait included.
inline constexpr Beat told(Beat beat, Beat::Told told) {
    beat.told = told;
    return beat;
}
inline constexpr Beat::Told not_opposing = Beat::Told::not_opposing,
                            opposing_only = Beat::Told::opposing_only;
// A negative marker for the skill's own popup time, not a length to calculate with.
inline constexpr float popup = popup_time;

// The impact stays up through the wait and the value pass, and goes just before the model changes.
inline constexpr Beat shield_beats[] = {land(),          drop,         impact, wait(0.2f),
                                        sound("shield"), value(popup), clear,  health};
// The flat scene's Shield value outlives the shield; the opposing side's comes later.
inline constexpr Beat told_shield_value{D::value, "", popup, P::together, false, 1.25f};
// The opposing side's sound and value come 0.5 seconds after the impact instead of 0.2. The value
// pass still waits the popup time, but its popup lives 1.25 seconds, so it may still be up after
// `clear` and `health`.
inline constexpr Beat told_shield_beats[] = {
    land(), drop,  impact, opposing_seconds(wait(0.2f), 0.5f), sound("shield"), told_shield_value,
    clear,  health};
// No wait between impact and sound, so both come with the value in the same moment.
inline constexpr Beat motivation_beats[] = {land(),       drop,  impact, sound("motivation"),
                                            value(popup), clear, health};
// The impact is shown alone for 0.7 seconds and cleared first; the value then rises over an empty
// square.
inline constexpr Beat poison_beats[] = {land(),     drop,  impact,       sound("poison"),
                                        wait(0.7f), clear, value(popup), health};
inline constexpr Beat energydrink_beats[] = {land(),       drop,  impact, wait(0.2f), sound("energydrink"),
                                             value(popup), clear, health};
// The opposing side's mark goes in the flat scene as its value comes.
inline constexpr Beat statusheal_beats[] = {land(),
                                            drop,
                                            impact,
                                            wait(0.5f),
                                            told(clear, opposing_only),
                                            sound("shield"),
                                            value(popup),
                                            told(clear, not_opposing),
                                            health};
inline constexpr Beat energykill_beats[] = {land(),       drop,  impact, sound("energydrink"),
                                            value(popup), clear, health};
inline constexpr Beat downgrade_beats[] = {land(),       drop,  impact, sound("downgrade"),
                                           value(popup), clear, health};

// The blows come first, bounces included, and the numbers only after the model has changed.
// `damage(0)` does not wait, so its popups rise together with those of the Bodyguard pass; the
// Shield pass follows one popup time later.
inline constexpr Beat punch_beats[] = {land(),
                                       drop,
                                       sound("punch"),
                                       blows("punch"),
                                       health,
                                       damage(0),
                                       reduce("Bodyguard", popup),
                                       reduce("Shield", popup)};
// The damage popups rise at once, the reductions one after another. Two Bodyguard reductions take
// two popup times, and none takes no time.
inline constexpr Beat bow_beats[] = {land(),
                                     drop,
                                     impact,
                                     damage(popup),
                                     reduce("Bodyguard", popup, P::each),
                                     reduce("Shield", popup, P::each),
                                     health};
// The duels of the action panels follow the marks.
inline constexpr Beat bow_told_beats[] = {land(),
                                          drop,
                                          impact,
                                          damage(popup, P::each_on_opposing),
                                          reduce("Bodyguard", popup, P::each),
                                          reduce("Shield", popup, P::each),
                                          blows(""),
                                          health};
// The three passes each wait a full popup time, even when nobody has a Bodyguard or Shield. With a
// popup time of 0.5 that makes 0.7 + 3 x 0.5 = 2.2 seconds from explosion to `health`.
inline constexpr Beat bomb_beats[] = {land(),
                                      drop,
                                      impact,
                                      sound("bomb_explosion"),
                                      wait(0.7f),
                                      clear,
                                      damage(popup),
                                      reduce("Bodyguard", popup),
                                      reduce("Shield", popup),
                                      health};
// The opposing side's heal tells its own icon in the flat scene.
inline constexpr Beat heal_beats[] = {
    land(), wait(0.5f),  drop,  impacts, sound("heal"), opposing_name(value(), "Heal"),
    health, wait(popup), unpop, clear};
// `unpop` belongs to the damage pass alone: its popups are held and taken away before the
// Bodyguard ones rise. The reductions have no `unpop` after them and end by themselves. The
// impacts stay up until after `health`.
inline constexpr Beat thunderforce_beats[] = {land(),
                                              drop,
                                              impacts,
                                              wait(0.7f),
                                              sound("heal"),
                                              opposing_name(damage(popup), "Thunder"),
                                              unpop,
                                              reduce("Bodyguard", popup),
                                              reduce("Shield", popup),
                                              health,
                                              clear};

// Poisonshots: the first projectile that lands ends all three; the hit sounds before or after a moment.
inline constexpr Beat volley_late_beats[] = {
    land(0.3f), wait(0.25f), drop, sound("poisonshot_hit"), impacts, wait(1), clear, value(popup), health};
// Looks more often than the late list and sounds as soon as a landing is seen; the late list waits
// 0.25 seconds and drops the missiles first.
inline constexpr Beat volley_early_beats[] = {
    land(0.1f), sound("poisonshot_hit"), wait(0.25f), drop, impacts, wait(1), clear, value(popup), health};
// The flat scene looks for the opposing side's landing more often.
inline constexpr Beat told_volley_late_beats[] = {opposing_seconds(land(0.3f), 0.1f),
                                                  wait(0.25f),
                                                  drop,
                                                  sound("poisonshot_hit"),
                                                  impacts,
                                                  wait(1),
                                                  clear,
                                                  health};
// Has no value pass, unlike the list without `told`, so `health` follows the impacts directly.
inline constexpr Beat told_volley_early_beats[] = {opposing_seconds(land(0.1f), 0),
                                                   sound("poisonshot_hit"),
                                                   wait(0.25f),
                                                   drop,
                                                   impacts,
                                                   wait(1),
                                                   clear,
                                                   health};
// The ring is one missile, so `land` waits for its whole flight. Only Bodyguard has a reduction
// pass here.
inline constexpr Beat fireblast_beats[] = {
    land(), wait(0.2f), drop, impacts, wait(1), clear, damage(popup), reduce("Bodyguard", popup), health};
// Nothing is launched, so there is no `land` or `drop`. Two rounds of impacts follow one another:
// the skill's own for 0.85 seconds, then "Shield", which stays through both value passes. Both
// passes show the same cast value under different icons, and each `clear` ends one round.
inline constexpr Beat groupprotect_beats[] = {sound("groupprotect"),
                                              impacts,
                                              wait(0.85f),
                                              clear,
                                              sound("shield"),
                                              {D::impact, "Shield", 0, P::together, true},
                                              value("Shield", popup),
                                              value("Statusheal", popup),
                                              clear,
                                              health};

// Each skill's beats, by scene, side and wing.
inline constexpr int any = FlatBeats::any, narrated = FlatBeats::narrated, opposing = FlatBeats::opposing;

// Order matters, because the first fitting entry is taken: the narrated row has to stand before
// the row that fits everything, which would otherwise hide it.
inline constexpr FlatBeats shield_flat_beats[] = {{narrated, any, any, told_shield_beats},
                                                  {any, any, any, shield_beats}};
// One row is enough, since the difference for the opposing side lies in the `told` beats of the
// list.
inline constexpr FlatBeats statusheal_flat_beats[] = {{any, any, any, statusheal_beats}};
inline constexpr FlatBeats bow_flat_beats[] = {{narrated, any, any, bow_told_beats},
                                               {any, any, any, bow_beats}};
// Both rows play the same beats; the first differs only in its last flag, which doubles the shot
// sound for the opposing side in the flat scene.
inline constexpr FlatBeats bomb_flat_beats[] = {{narrated, opposing, any, bomb_beats, true},
                                                {any, any, any, bomb_beats}};
inline constexpr FlatBeats heal_flat_beats[] = {{any, any, any, heal_beats}};
inline constexpr FlatBeats thunderforce_flat_beats[] = {{any, any, any, thunderforce_beats}};
// The third number is 1 for a cast from the wing of three and 0 for the other. No row here has
// `any` as its wing, so each scene needs both. The narrated pair comes first, as the pair below
// fits that scene too.
inline constexpr FlatBeats poisonshots_flat_beats[] = {{narrated, any, 1, told_volley_late_beats},
                                                       {narrated, any, 0, told_volley_early_beats},
                                                       {any, any, 1, volley_late_beats},
                                                       {any, any, 0, volley_early_beats}};
// From here down each table has the single row that fits everything, and its beats carry no
// variant for the opposing side. A skill that needs one gets either a row above this one or a
// changed beat in its list.
inline constexpr FlatBeats motivation_flat_beats[] = {{any, any, any, motivation_beats}};
inline constexpr FlatBeats poison_flat_beats[] = {{any, any, any, poison_beats}};
inline constexpr FlatBeats energydrink_flat_beats[] = {{any, any, any, energydrink_beats}};
inline constexpr FlatBeats energykill_flat_beats[] = {{any, any, any, energykill_beats}};
inline constexpr FlatBeats downgrade_flat_beats[] = {{any, any, any, downgrade_beats}};
inline constexpr FlatBeats punch_flat_beats[] = {{any, any, any, punch_beats}};
inline constexpr FlatBeats fireblast_flat_beats[] = {{any, any, any, fireblast_beats}};
inline constexpr FlatBeats groupprotect_flat_beats[] = {{any, any, any, groupprotect_beats}};

} // namespace client::flat_beat_lists
