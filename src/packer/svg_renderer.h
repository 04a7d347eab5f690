#pragma once

#include <string>

#include "packer/content_error.h"

namespace packer {

/// The PNG file of a drawing, at the drawing's own width and height. A drawing marked
/// `data-colours="flat"` is stored with a palette.
std::string render_svg(const std::string& svg, const Origin& origin);

} // namespace packer
