#pragma once

#include <string>

#include "packer/sound/recipe.h"

namespace packer::sound {

/// The 16-bit WAV file of a recipe. It never clips; an effect begins and ends in silence, and the end of
/// music runs into its beginning.
std::string synthesise(const Recipe& recipe);

} // namespace packer::sound
