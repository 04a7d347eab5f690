#pragma once

#include <pugixml.hpp>
#include <string>

namespace packer {

/// Gives a figure of flat shapes the cartoon finish that all characters share: outlines, two-tone shading,
/// highlights and the bold line around the whole. The class of a shape says what it gets, see
/// docs/characters.md.
void ink_figure(pugi::xml_node svg, const std::string& ink);

} // namespace packer
