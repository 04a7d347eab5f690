#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "packer/characters/looks.h"

namespace packer {

/// The skeleton of a character and the drawn pieces that can be hung on it.
class Wardrobe {
public:
    /// Reads figure.svg and pieces/ from the characters' folder.
    explicit Wardrobe(const std::filesystem::path& folder);

    /// The skeleton with every <use> replaced by the pieces that it names, in the styling's colours.
    pugi::xml_document dress(const Styling& styling) const;

private:
    void hang_pieces(pugi::xml_node parent, const Styling& styling, int depth) const;

    std::string skeleton_;
    std::map<std::string, std::string> pieces_;
};

} // namespace packer
