/*
 * Collects the sound recipes below the "sounds" folder into the catalog. Each direct subfolder
 * lends its name as the bundle for recipes that name none. A recipe is read once to check it, but
 * the catalog receives it as text.
 */
#include "packer/placeholders.h"
#include "packer/sound/recipe_reader.h"
#include "packer/source_files.h"
#include "packer/sources.h"
#include "support/text.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

void add_recipes(const XmlFile& file, const std::string& folder_bundle, Catalog& catalog) {
    for (const pugi::xml_node element : elements_of(file.root())) {
        const std::string_view kind = element.name();
        // The elements of a filled-in file still include its variants, which are no recipes.
        if (kind == "variant") {
            continue;
        }
        if (kind != "sound" && kind != "music") {
            file.fail(element, "expected <sound>, <music> or <variant>");
        }
        sound::read_recipe(file, element); // Only here can a mistake be given its line.
        // A recipe that lists several bundles is added to each of them.
        for (const std::string& bundle :
             support::words(element.attribute("bundles").as_string(folder_bundle.c_str()))) {
            catalog.add_sound(bundle, file.required(element, "name"), to_text(element), file.origin(element));
        }
    }
}

/// A file with <variant> elements is read once for each of them, with its attributes in the placeholders.
void add_sound_file(const fs::path& path, const std::string& folder_bundle, Catalog& catalog) {
    const XmlFile file(path);
    if (!file.root().child("variant")) {
        add_recipes(file, folder_bundle, catalog);
    }
    for (const pugi::xml_node variant : file.root().children("variant")) {
        Placeholders values;
        for (const pugi::xml_attribute attribute : variant.attributes()) {
            values[attribute.name()] = attribute.value();
        }
        // The whole text is filled in and parsed anew for every variant, so each recipe in the
        // file is added once a variant.
        add_recipes(XmlFile(fill_placeholders(file.text(), values, file.origin(variant)), {path, 1}),
                    folder_bundle, catalog);
    }
}

} // namespace

// Files lying directly in "sounds" are not visited; those deeper down belong to the topmost
// subfolder.
void add_sounds(const fs::path& content, Catalog& catalog) {
    for (const fs::path& folder : folders_in(content / "sounds")) {
        for (const fs::path& path : files_below(folder, ".xml")) {
            add_sound_file(path, folder.filename().string(), catalog);
        }
    }
}

} // namespace packer
