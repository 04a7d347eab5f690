// The sources that are packed as text: animations, stories, scenes and pages.

#include "packer/source_files.h"
#include "packer/sources.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// The element's name decides which kind of asset is added, and its required "name" becomes the
// asset's name. The origin is that of the element, so one file with several assets can still give
// each its own place in a complaint.
void add_animation(const XmlFile& file, pugi::xml_node element, const std::string& bundle, Catalog& catalog) {
    const std::string_view kind = element.name();
    if (kind == "controller") {
        catalog.add_controller(bundle, file.required(element, "name"), to_text(element),
                               file.origin(element));
    } else if (kind == "template") {
        catalog.add_prefab(bundle, file.required(element, "name"), to_text(element), file.origin(element));
    } else {
        file.fail(element, "expected <controller> or <template>, not <" + std::string(kind) + ">");
    }
}

/// A file is one controller or template, or any element that holds several.
void add_animation_file(const fs::path& path, const std::string& bundle, Catalog& catalog) {
    const XmlFile file(path);
    const std::string_view kind = file.root().name();
    const bool single = kind == "controller" || kind == "template";
    // For a single asset the loop runs over the elements of the document itself, which yields the
    // root; otherwise it runs over the root's children. A root with any other name is therefore
    // taken as a holder, and add_animation refuses children it does not know.
    for (const pugi::xml_node element : elements_of(single ? file.root().parent() : file.root())) {
        add_animation(file, element, bundle, catalog);
    }
}

} // namespace

void add_animations(const fs::path& content, Catalog& catalog) {
    for (const fs::path& folder : folders_in(content / "animations")) {
        for (const fs::path& path : files_below(folder, ".xml")) {
            add_animation_file(path, folder.filename().string(), catalog);
        }
    }
}

void add_stories(const fs::path& content, Catalog& catalog) {
    for (const fs::path& folder : folders_in(content / "stories")) {
        // check_stories and the mission checks build this same name, so the prefix has to stay
        // equal in all of them.
        const std::string bundle = "story_" + folder.filename().string();
        const fs::path script = folder / "StoryController.xml";
        catalog.add_text(bundle, script.stem().string(), XmlFile(script).text(), {script, 1});
        add_drawings(folder, bundle, catalog);
    }
}

void add_scenes(const fs::path& content, Catalog& catalog) {
    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::path& path : files_below(content / folder, ".xml")) {
            // Byte for byte, so that the line numbers in the engine's messages are those of the source.
            catalog.add_file(builtin_bundle, path.lexically_relative(content).generic_string(),
                             XmlFile(path).text(), {path, 1});
        }
    }
}

void add_pages(const fs::path& content, Catalog& catalog) {
    // Without a suffix every file that is not hidden counts, at any depth. The bytes are passed on
    // unparsed, so pages may be of any type.
    for (const fs::path& path : files_below(content / "pages")) {
        catalog.add_loose_file(path.lexically_relative(content).generic_string(), read_source(path), {path});
    }
}

} // namespace packer
