/*
 * Loads the XML sources of one table and presents them as one list of roots or rows, while each
 * document stays separate.
 */
#include "packer/table_files.h"

#include "packer/source_files.h"

namespace packer {

TableFiles::TableFiles(const std::filesystem::path& content, const std::string& name) {
    const std::filesystem::path single = content / "tables" / (name + ".xml");
    // The single file takes precedence, and the folder is read only without it. Its files come
    // sorted, which fixes the row order that the counting checks rely on.
    const bool is_single = std::filesystem::exists(single);
    for (const auto& path :
         is_single ? std::vector{single} : files_below(content / "tables" / name, ".xml")) {
        documents_.emplace_back(path.string(), read_source(path));
    }
}

std::vector<tables::Element> TableFiles::roots() const {
    std::vector<tables::Element> found;
    for (const tables::Document& document : documents_) {
        found.push_back(document.root());
    }
    return found;
}

std::vector<tables::Element> TableFiles::rows(std::string_view name) const {
    std::vector<tables::Element> found;
    for (const tables::Element& root : roots()) {
        const std::vector<tables::Element> children = root.children(name);
        found.insert(found.end(), children.begin(), children.end());
    }
    return found;
}

} // namespace packer
