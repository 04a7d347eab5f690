#pragma once

#include <string>
#include <string_view>

namespace packer {

/// Whether the text is a colour written as #RRGGBB, the only form that has tones.
bool is_colour(std::string_view text);

/// The colour in shadow, which leans to violet as the sky does.
std::string dark_tone(std::string_view colour);
/// The colour where the light catches it.
std::string light_tone(std::string_view colour);

} // namespace packer
