/*
 * Collects the SVG drawings below the art folder into the catalog, one bundle per folder. Variants
 * files come first in each folder: they make one picture per element from a pattern, and that
 * pattern must then not be added as a picture of its own.
 */
#include <set>

#include "packer/placeholders.h"
#include "packer/source_files.h"
#include "packer/sources.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// Adds the pictures that a variants file lists, and returns the SVG file that is their pattern.
fs::path add_variants(const fs::path& path, const std::string& bundle, Catalog& catalog) {
    const XmlFile file(path);
    const fs::path pattern_path = (path.parent_path() / file.required(file.root(), "of")).lexically_normal();
    if (!fs::is_regular_file(pattern_path)) {
        file.fail(file.root(), "there is no drawing " + pattern_path.string());
    }
    const std::string pattern = read_source(pattern_path);

    for (const pugi::xml_node picture : elements_of(file.root())) {
        Placeholders values;
        for (const pugi::xml_node holder : {file.root(), picture}) {
            for (const pugi::xml_attribute attribute : holder.attributes()) {
                // The root is read first, so a picture's own attribute replaces the shared one of
                // the same name.
                values[attribute.name()] = attribute.value();
            }
        }
        std::string svg = fill_placeholders(pattern, values, file.origin(picture));
        // The filled text is parsed with the pattern's path as its origin, and before svg is moved
        // away; nothing else uses this object.
        const XmlFile well_formed(svg, {pattern_path, 1});
        catalog.add_picture(bundle, file.required(picture, "name"), std::move(svg), file.origin(picture));
    }
    return pattern_path;
}

} // namespace

void add_drawings(const fs::path& folder, const std::string& bundle, Catalog& catalog) {
    std::set<fs::path> patterns;
    for (const fs::path& path : files_below(folder, ".variants.xml")) {
        patterns.insert(add_variants(path, bundle, catalog));
    }
    for (const fs::path& path : files_below(folder, ".svg")) {
        // Both sides are normalised, since a variants file may reach its pattern by steps up:
        // icons/../star.svg has to match star.svg.
        if (!patterns.contains(path.lexically_normal())) {
            catalog.add_picture(bundle, path.stem().string(), XmlFile(path).text(), {path});
        }
    }
}

void add_art(const fs::path& content, Catalog& catalog) {
    for (const fs::path& folder : folders_in(content / "art")) {
        // Drawings in here make no bundle, yet a variants file elsewhere can still name one as its
        // pattern.
        if (folder.filename() != "shared") {
            add_drawings(folder, folder.filename().string(), catalog);
        }
    }
}

} // namespace packer
