#pragma once

#include <filesystem>

#include "packer/catalog.h"

namespace packer {

/// Makes every drawing self-contained. A reference `shared/<file>.svg#<id>`, in an `href` or a `url(...)`,
/// means that element of art/shared/<file>.svg: it is copied into the drawing with all that it refers to
/// itself. So a change to a shared element repacks just the pictures that show it.
void embed_shared_drawings(const std::filesystem::path& content, Catalog& catalog);

} // namespace packer
