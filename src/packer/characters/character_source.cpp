/*
 * Draws every card character in every pose it needs and puts the pictures and animation
 * controllers into the catalog. Looks and poses are tables of placeholder values: a look is merged
 * with a pose, the wardrobe builds the drawing from the result, and inking finishes it.
 * Controllers are made once per look, not per pose, with blink times added. Without a characters
 * folder nothing is added.
 */
#include <fmt/core.h>

#include <algorithm>

#include "packer/characters/inking.h"
#include "packer/characters/wardrobe.h"
#include "packer/sources.h"
#include "packer/xml_file.h"
#include "support/text.h"

namespace packer {
namespace {

std::string filled(std::string_view pattern, const Styling& styling) {
    return fill_placeholders(pattern, styling.values, styling.origin);
}

void add_pose(const Wardrobe& wardrobe, const Styling& styling, Catalog& catalog) {
    const pugi::xml_document drawing = wardrobe.dress(styling);
    // Inking works on the finished drawing, since it needs the real shapes and colours in place of
    // <use> elements and placeholders.
    ink_figure(drawing.document_element(), filled("{ink}", styling));
    catalog.add_picture(filled("{bundle}", styling), filled("Player_{id}{suffix}", styling), to_text(drawing),
                        styling.origin);
}

/// A pose with `only="2 16"` is drawn for those cards alone.
bool is_wanted(const Styling& styling) {
    const auto only = styling.values.find("only");
    // Whole words are compared, so "2 16" matches card 2 and card 16 but not card 1 or 6.
    return only == styling.values.end() ||
           std::ranges::count(support::words(only->second), filled("{id}", styling)) > 0;
}

/// Each card blinks at a moment of its own, so that an army does not blink in unison.
Styling with_blink_times(Styling look) {
    const int id = support::parse_int(filled("{id}", look)).value_or(0);
    // As 7 and 17 share no factor, 17 consecutive ids from 0 up get 17 different times, from 0.40
    // to 3.12. Card 3 gives 21 % 17 = 4, so it blinks at 1.08 and wakes at 1.30.
    const double blink = 0.4 + 0.17 * (id * 7 % 17);
    look.values["blink"] = fmt::format("{:.2f}", blink);
    look.values["wake"] = fmt::format("{:.2f}", blink + 0.22);
    return look;
}

void add_controllers(const XmlFile& controllers, const Styling& look, Catalog& catalog) {
    for (const pugi::xml_node controller : elements_of(controllers.root())) {
        // The controller is filled as text, so placeholders work anywhere in its XML, while errors
        // in its name or body point to the look.
        catalog.add_controller(filled("player_{id}", look),
                               filled(controllers.required(controller, "name"), look),
                               filled(to_text(controller), look), controllers.origin(controller));
    }
}

} // namespace

void add_characters(const std::filesystem::path& content, Catalog& catalog) {
    const std::filesystem::path folder = content / "characters";
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    const Wardrobe wardrobe(folder);
    const std::vector<Styling> poses = read_poses(folder / "poses.xml");
    const XmlFile controllers(folder / "controllers.xml");
    for (const Styling& look : read_looks(folder / "looks.xml")) {
        for (const Styling& pose : poses) {
            // The test needs the merged styling: "only" can come from the pose, but the id belongs
            // to the look.
            if (is_wanted(posed(look, pose))) {
                add_pose(wardrobe, posed(look, pose), catalog);
            }
        }
        add_controllers(controllers, with_blink_times(look), catalog);
    }
}

} // namespace packer
