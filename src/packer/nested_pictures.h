#pragma once

#include "packer/catalog.h"

namespace packer {

/// Lets a drawing show a picture of any bundle, such as a character: each
/// `<image href="picture:<bundle>/<name>" x y width height/>` is replaced by that picture's own drawing.
void nest_pictures(Catalog& catalog);

} // namespace packer
