#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace packer {

/// A PNG file of at most 256 colours, from rows of premultiplied 0xAARRGGBB pixels. Flat art looks the same
/// in a third of the bytes; gradients would show bands.
std::optional<std::string> to_palette_png(std::span<const std::uint32_t> pixels, int width);

} // namespace packer
