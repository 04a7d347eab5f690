#pragma once

#include <vector>

#include "packer/sound/recipe.h"

namespace packer::sound {

using Samples = std::vector<float>;

/// One note alone, from its start to the end of its release. It begins and ends in silence. The seed picks
/// its noise.
Samples play(const Note& note, unsigned seed);

} // namespace packer::sound
