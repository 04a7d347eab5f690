#include "packer/card_table.h"
#include "packer/source_files.h"
#include "packer/sources.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// One table from the files of a folder: the rows of all of them, in file order, under the first one's root.
std::string merge(const fs::path& folder) {
    pugi::xml_document merged;
    for (const fs::path& path : files_below(folder, ".xml")) {
        const XmlFile file(path);
        pugi::xml_node root = merged.document_element();
        if (!root) {
            merged.append_copy(file.root());
            continue;
        }
        if (std::string_view(root.name()) != file.root().name()) {
            file.fail(file.root(), std::string("the other files of this table use <") + root.name() + ">");
        }
        for (const pugi::xml_node row : file.root().children()) {
            root.append_copy(row);
        }
    }
    return to_text(merged);
}

/// The client reads a table from its bundle, the server from a plain file.
void add_table(const std::string& name, const std::string& xml, const Origin& origin, Catalog& catalog) {
    catalog.add_text("xml_files", name, xml, origin);
    catalog.add_loose_file("tables/" + name + ".xml", xml, origin);
    // The first scenes speak before anything has been downloaded.
    if (name == "language") {
        catalog.add_text("builtin", name, xml, origin);
    }
}

} // namespace

void add_tables(const fs::path& content, Catalog& catalog) {
    const fs::path tables = content / "tables";
    for (const fs::path& path : files_below(tables, ".xml")) {
        if (path.parent_path() == tables) {
            add_table(path.stem().string(), XmlFile(path).text(), {path, 1}, catalog);
        }
    }
    for (const fs::path& folder : folders_in(tables)) {
        const std::string name = folder.filename().string();
        add_table(name, name == "cards" ? expand_cards(content) : merge(folder), {folder}, catalog);
    }
}

} // namespace packer
