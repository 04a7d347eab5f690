#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace engine {

/// Decodes a PNG file: nothing for a damaged one. The kinds that the packer writes, pixels of eight bits in
/// colour, with or without opacity, or from a palette, are read here in one pass that undoes each row's
/// filter and writes the finished pixels, a few times faster than libpng, which reads every other kind.
/// Both give the same pixels. Safe to call from several threads at once.
std::optional<Bitmap> read_png(std::string_view png, Bitmap::Alpha alpha);
/// The same by libpng alone.
std::optional<Bitmap> read_png_by_libpng(std::string_view png, Bitmap::Alpha alpha);

} // namespace engine
