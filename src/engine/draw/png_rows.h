#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

namespace engine {

// The rows of a PNG file, as `read_png` finishes them.

/// Undoes the filter of a row of pixels of `bytes` bytes (3 or 4) into pixels of four: a pixel of three
/// becomes opaque. `above` is the row before, undone, in pixels of four, or zeros; `in` may be read a byte
/// beyond its last pixel, and `out` may lie over `in` where each pixel is written no sooner than its own
/// bytes and those before them have been read. False for a filter that PNG lacks.
bool unfilter_colours(unsigned char filter, int bytes, const unsigned char* in, const unsigned char* above,
                      unsigned char* out, int width);
/// The same for a row of palette indices, in place; `above` is null for the first row.
bool unfilter_indices(unsigned char filter, unsigned char* row, const unsigned char* above, int width);

/// The nearest of each colour times the opacity over 255.
glm::u8vec4 premultiplied(glm::u8vec4 pixel);
void premultiply_row(const glm::u8vec4* in, glm::u8vec4* out, int width);

} // namespace engine
