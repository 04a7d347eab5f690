/*
 * Flattens the tables of looks and poses into plain sets of placeholder values. A look inherits
 * from the common row, its kind and its race, in that order, and its own attributes win. Colour
 * tones are derived after this merge, so they match the colour that finally holds. Pose values may
 * themselves contain placeholders, which stay unfilled until posed joins them with a look.
 */
#include "packer/characters/looks.h"

#include "packer/characters/tones.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

/// Later layers override earlier ones.
Placeholders layered(std::initializer_list<pugi::xml_node> layers) {
    Placeholders values;
    for (const pugi::xml_node layer : layers) {
        for (const pugi::xml_attribute attribute : layer.attributes()) {
            // Assignment lets the later layer win. A missing element has no attributes and so adds
            // nothing.
            values[attribute.name()] = attribute.value();
        }
    }
    return values;
}

/// The <kind> or <race> that a look belongs to.
pugi::xml_node family_of(const XmlFile& file, pugi::xml_node look, const char* family) {
    const std::string name = file.required(look, family);
    const pugi::xml_node found = file.root().find_child_by_attribute(family, "name", name.c_str());
    if (!found) {
        file.fail(look, std::string("there is no ") + family + " \"" + name + "\"");
    }
    return found;
}

Placeholders with_tones(const Placeholders& values) {
    Placeholders toned = values;
    // Walks the original while adding to the copy, so no tones of tones arise. As emplace keeps
    // existing keys, a look can set its own "x_dark" and override the derived one.
    for (const auto& [key, value] : values) {
        if (is_colour(value)) {
            toned.emplace(key + "_dark", dark_tone(value));
            toned.emplace(key + "_light", light_tone(value));
        }
    }
    return toned;
}

} // namespace

std::vector<Styling> read_looks(const std::filesystem::path& path) {
    const XmlFile file(path);
    std::vector<Styling> looks;
    for (const pugi::xml_node look : file.root().children("look")) {
        const Placeholders values = layered(
            {file.root().child("every"), family_of(file, look, "kind"), family_of(file, look, "race"), look});
        looks.push_back({with_tones(values), file.origin(look)});
    }
    return looks;
}

std::vector<Styling> read_poses(const std::filesystem::path& path) {
    const XmlFile file(path);
    std::vector<Styling> poses;
    for (const pugi::xml_node pose : file.root().children("pose")) {
        poses.push_back({layered({file.root().child("every"), pose}), file.origin(pose)});
    }
    return poses;
}

Styling posed(const Styling& look, const Styling& pose) {
    Styling result = look;
    for (const auto& [key, value] : pose.values) {
        // Filled from the look alone, so one pose value cannot refer to another. Errors here name
        // the pose, whereas the result keeps the look's origin.
        result.values[key] = fill_placeholders(value, look.values, pose.origin);
    }
    return result;
}

} // namespace packer
