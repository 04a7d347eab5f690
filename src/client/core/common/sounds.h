#pragma once

#include "client/core/game.h"

namespace client {

/// The stored preferences "Music" and "Voice" as volumes from 0 to 1.
float music_volume();
float voice_volume();

/// Plays once at the "Voice" volume. A name is resolved as in scenes: "coin", "sounds/Sound_Win_01".
void play_sound(const Sound& sound);
void play_sound(std::string_view name);

/// The source on the kept object "BackgroundMusik".
AudioSource& background_music();
/// Loops at the "Music" volume, and goes on undisturbed when it is playing already. None is silence.
void play_music(const Sound& music);

} // namespace client
