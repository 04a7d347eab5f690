#pragma once

#include "packer/sound/recipe.h"
#include "packer/xml_file.h"

namespace packer::sound {

/// Reads a <sound> or <music> element, as docs/sound.md describes them. Throws ContentError.
Recipe read_recipe(const XmlFile& file, pugi::xml_node element);

} // namespace packer::sound
