#pragma once

#include "packer/sound/voice.h"

namespace packer::sound {

/// Adds the reverberation of `input` to `output`, which is as long. Each channel gets a slightly different
/// room.
void add_reverb(const Samples& input, double room_seconds, int channel, Samples& output);

/// Adds ever fainter and duller repeats of `input` to `output`, which is as long.
void add_echo(const Samples& input, double delay_seconds, Samples& output);

/// Takes away any constant offset and the rumble below hearing.
void remove_offset(Samples& samples);

} // namespace packer::sound
