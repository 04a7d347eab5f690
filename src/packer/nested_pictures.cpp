/*
 * Replaces links to pictures in the catalog's SVG drawings by copies of the pictures themselves,
 * rewriting each drawing's source in place. Drawings with a link are parsed, each linked image is
 * handed to nest, and the changed tree is turned back into text. Every copy gets a scope such as
 * "picture2", which prefixes its ids and its style rules so that they cannot clash with those
 * around it.
 */
#include "packer/nested_pictures.h"

#include "packer/xml_file.h"
#include "support/text.h"

namespace packer {
namespace {

const std::string link_start = "picture:";

// A plain text search, so drawings without links are neither parsed nor reformatted.
bool nests_pictures(const Asset& asset) {
    return asset.conversion == Conversion::RenderSvg &&
           asset.source.find("href=\"" + link_start) != std::string::npos;
}

/// Ids and style rules hold for a whole document, so those of a nested picture are confined to it.
std::string confined(std::string svg, const std::string& scope) {
    // With the scope "picture1", id="eye" becomes id="picture1-eye" and url(#eye) becomes
    // url(#picture1-eye), so definitions and references stay paired.
    for (const std::string lead : {" id=\"", "href=\"#", "url(#"}) {
        svg = support::replace_all(std::move(svg), lead, lead + scope + "-");
    }
    return svg;
}

void confine_styles(pugi::xml_node picture, const std::string& scope) {
    for (pugi::xml_node style : picture.children("style")) {
        std::string rules;
        // Splitting drops the closing brace, which is put back: ".a{fill:red}" becomes "#picture1
        // .a{fill:red}". The blank piece after the last brace is skipped.
        for (const std::string& rule : support::split(style.text().get(), '}')) {
            if (!support::trim(rule).empty()) {
                rules += "#" + scope + " " + rule + "}";
            }
        }
        style.text() = rules.c_str();
    }
}

void nest(const XmlFile& drawing, pugi::xml_node image, const std::string& scope, const Catalog& catalog) {
    const std::string link = image.attribute("href").value() + link_start.size();
    const std::vector<std::string> path = support::split(link, '/');
    const Asset* picture = path.size() == 2 ? catalog.find(path[0], path[1] + ".png") : nullptr;
    // The code below uses the picture without another test, so it relies on fail not returning.
    if (!picture || picture->conversion != Conversion::RenderSvg) {
        drawing.fail(image, "there is no drawn picture " + link);
    }
    const XmlFile nested(confined(picture->source, scope), picture->origin);
    pugi::xml_node svg = image.parent().insert_copy_before(nested.root(), image);
    // Has to happen before width and height are overwritten: a picture of 64 by 32 gets "0 0 64
    // 32", which lets it scale to the size that the image asks for.
    if (!svg.attribute("viewBox")) {
        svg.append_attribute("viewBox") =
            (std::string("0 0 ") + svg.attribute("width").value() + " " + svg.attribute("height").value())
                .c_str();
    }
    svg.remove_attribute("data-colours");
    for (const char* name : {"x", "y", "width", "height"}) {
        svg.remove_attribute(name);
        svg.append_attribute(name) = drawing.required(image, name).c_str();
    }
    // Set after the ids were prefixed, so it stays the bare scope that the selectors of
    // confine_styles refer to.
    svg.append_attribute("id") = scope.c_str();
    confine_styles(svg, scope);
    image.parent().remove_child(image);
}

} // namespace

void nest_pictures(Catalog& catalog) {
    for (auto& [bundle, assets] : catalog.bundles()) {
        for (auto& [entry, asset] : assets) {
            if (!nests_pictures(asset)) {
                continue;
            }
            const XmlFile drawing(asset.source, {asset.origin.file, 1});
            int count = 0;
            // The query is complete before the loop starts, so nest may insert and remove nodes.
            // Counting gives two copies of one picture different scopes.
            for (const auto& image : drawing.root().select_nodes("//image[starts-with(@href, 'picture:')]")) {
                nest(drawing, image.node(), "picture" + std::to_string(++count), catalog);
            }
            asset.source = to_text(drawing.root());
        }
    }
}

} // namespace packer
