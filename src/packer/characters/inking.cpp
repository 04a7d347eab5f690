/*
 * Rewrites the flat shapes of a figure into layered, outlined ones. It first copies widened
 * outlines of the figure into each silhouette group, then replaces the shapes themselves by
 * shadow, colour, light and ink. A shape's class, its own or inherited, selects the treatment, and
 * groups are walked recursively. The result depends on SVG drawing in document order: what is
 * inserted earlier lies beneath.
 */
#include "packer/characters/inking.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "packer/characters/tones.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

/// How far light and shadow reach into a shape.
struct Relief {
    // Distance by which the lit colour is moved aside to bare the dark tone.
    double shadow;
    // Width of the light band; it also sets how far the cast shadow drops.
    double highlight;
};

constexpr Relief large_relief = {12, 6};
constexpr Relief small_relief = {6, 3};
/// What the outline adds to the width of a wire.
constexpr double wire_outline = 8;

/// An attribute as SVG inherits it: the node's own, or else the nearest ancestor's.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    // The walk ends at a null node when no ancestor has the attribute. Its empty attribute reads
    // as "" or 0, so callers need no check.
    while (node && !node.attribute(name)) {
        node = node.parent();
    }
    return node.attribute(name);
}

std::string_view role_of(pugi::xml_node shape) {
    return inherited(shape, "class").value();
}

bool is_group(pugi::xml_node node) {
    return std::string_view(node.name()) == "g";
}

template <typename Value>
void set(pugi::xml_node node, const char* name, const Value& value) {
    // Removing first makes this a replacement; appending alone would leave two attributes of one
    // name.
    node.remove_attribute(name);
    node.append_attribute(name) = fmt::format("{}", value).c_str();
}

/// Appends the shape's geometry without its paint.
pugi::xml_node append_bare(pugi::xml_node parent, pugi::xml_node shape) {
    pugi::xml_node copy = parent.append_copy(shape);
    // Without these the copy takes its paint from its new parent or from what the caller sets
    // next.
    for (const char* paint : {"class", "fill", "stroke", "stroke-width"}) {
        copy.remove_attribute(paint);
    }
    return copy;
}

// The shift stands before the shape's own transform, so it is measured in the parent's units and
// is neither scaled nor turned with the shape.
pugi::xml_node append_shifted(pugi::xml_node parent, pugi::xml_node shape, double x, double y) {
    pugi::xml_node copy = append_bare(parent, shape);
    set(copy, "transform", fmt::format("translate({} {}) {}", x, y, shape.attribute("transform").value()));
    return copy;
}

void make_stroke(pugi::xml_node shape, const std::string& colour, double width) {
    set(shape, "fill", "none");
    set(shape, "stroke", colour);
    set(shape, "stroke-width", width);
}

/// By how much a transform enlarges, judged by the first factor of its last scale().
double enlargement_of(std::string_view transform) {
    constexpr std::string_view scale = "scale(";
    const std::size_t start = transform.rfind(scale);
    if (start == transform.npos) {
        return 1;
    }
    // The sign is dropped because a mirrored group has a negative factor: "scale(-2 2)" enlarges
    // by 2.
    return std::abs(std::strtod(transform.data() + start + scale.size(), nullptr));
}

/// Copies the outlined shapes of `group` into `target`, each wider by `grow`.
void trace_silhouette(pugi::xml_node group, pugi::xml_node target, double grow) {
    for (const pugi::xml_node node : group.children()) {
        const std::string_view role = role_of(node);
        if (is_group(node)) {
            pugi::xml_node copy = target.append_child("g");
            if (const pugi::xml_attribute transform = node.attribute("transform")) {
                copy.append_copy(transform);
            }
            // The group's scale will enlarge the added width again, so it is divided out first. A
            // grow of 10 inside scale(2) becomes 5 and shows as 10.
            trace_silhouette(node, copy, grow / enlargement_of(node.attribute("transform").value()));
            // Groups that held no outlined shape are taken out again.
            if (!copy.first_child()) {
                target.remove_child(copy);
            }
        } else if (role == "wire") {
            // A wire is painted with an outline of its own, which the silhouette must exceed. At
            // width 6 and grow 10 the silhouette is 6 + 8 + 10 - 2 = 22 wide against an outlined
            // wire of 14, which leaves 4 on each side.
            const pugi::xml_node copy = append_bare(target, node);
            set(copy, "fill", "none");
            set(copy, "stroke-width", inherited(node, "stroke-width").as_double() + wire_outline + grow - 2);
        } else if (role == "mass" || role == "solid" || role == "flat") {
            set(append_bare(target, node), "stroke-width",
                inherited(node, "stroke-width").as_double() + grow);
        }
    }
}

/// Replaces each shape that asks for it by its layers of paint.
class Painter {
public:
    explicit Painter(std::string ink) : ink_(std::move(ink)) {}

    void paint(pugi::xml_node group) {
        // New layers go in before the shape at hand, so a forward walk does not come upon them and
        // paint them again.
        for (const pugi::xml_node node : elements_of(group)) {
            const std::string_view role = role_of(node);
            if (is_group(node)) {
                paint(node);
            } else if (role == "wire") {
                outline_wire(node);
            } else if (role == "mass" || role == "solid") {
                shade(node, role == "mass" ? large_relief : small_relief);
            }
        }
    }

private:
    void outline_wire(pugi::xml_node wire) const {
        set(wire, "fill", "none");
        // The wider copy lies under the wire, so ink shows on both edges: a wire of 6 on a copy of
        // 14 leaves 4 on each side.
        make_stroke(wire.parent().insert_copy_before(wire, wire), ink_,
                    inherited(wire, "stroke-width").as_double() + wire_outline);
    }

    /// The light comes from the upper left: shifted copies, cut to the shape, leave a crescent on either
    /// side.
    void shade(pugi::xml_node shape, const Relief& relief) {
        // Read before the shape's fill is overwritten below. A fill that is not #RRGGBB has no
        // tones, so such a shape only gets its ink outline.
        const std::string colour = inherited(shape, "fill").value();
        if (!is_colour(colour)) {
            set(shape, "stroke", ink_);
            return;
        }
        // The layers go beneath the shape, which ends up unfilled and serves as the outline on top
        // of them.
        pugi::xml_node layers = shape.parent().insert_child_before("g", shape);

        // This layer stays outside the clip, so that it can show below the shape: by 7 units for
        // large relief, 4 for small.
        const pugi::xml_node cast_shadow = append_shifted(layers, shape, 0, relief.highlight + 1);
        set(cast_shadow, "fill", ink_);
        set(cast_shadow, "fill-opacity", 0.25);

        // Clip paths are referred to by id, so each shaded shape needs a number of its own within
        // the drawing.
        const std::string id = fmt::format("shape{}", ++shapes_);
        const pugi::xml_node clip = layers.append_child("clipPath");
        set(clip, "id", id);
        append_bare(clip, shape);

        set(append_bare(layers, shape), "fill", dark_tone(colour));
        // The dark tone fills the whole shape. The plain colour over it is moved up and left, by
        // 12 and 9 for large relief, which leaves a dark crescent at the lower right.
        const pugi::xml_node inside = layers.append_child("g");
        set(inside, "clip-path", "url(#" + id + ")");
        set(append_shifted(inside, shape, -relief.shadow, -relief.shadow * 0.75), "fill", colour);
        // Half the band plus a gap of 2. For a highlight of 6 the inset is 5, so at a straight
        // left edge the band runs from 2 to 8 inside the shape; on the far side it falls outside
        // the clip.
        const double inset = relief.highlight / 2 + 2;
        make_stroke(append_shifted(inside, shape, inset, inset), light_tone(colour), relief.highlight);

        set(shape, "fill", "none");
        set(shape, "stroke", ink_);
    }

    std::string ink_;
    int shapes_ = 0;
};

} // namespace

void ink_figure(pugi::xml_node svg, const std::string& ink) {
    const pugi::xml_node figure = svg.find_child_by_attribute("id", "figure");
    // Silhouettes are traced before painting, since painting adds layers and changes the strokes
    // that the trace reads.
    for (const pugi::xpath_node& found : svg.select_nodes("//g[@class='silhouette']")) {
        pugi::xml_node target = found.node().append_child("g");
        // The copies leave the figure's group, so they need its transform to land in the same
        // place.
        target.append_copy(figure.attribute("transform"));
        trace_silhouette(figure, target, found.node().attribute("data-grow").as_double());
    }
    Painter(ink).paint(figure);
}

} // namespace packer
