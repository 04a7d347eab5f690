#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "packer/content_error.h"
#include "tables/xml.h"

namespace packer {

/// The source files of one table, kept apart so that a complaint names the file that a person edits.
class TableFiles {
public:
    /// Reads `tables/<name>.xml` or the files of `tables/<name>/`; a table that is absent has no files.
    TableFiles(const std::filesystem::path& content, const std::string& name);

    std::vector<tables::Element> roots() const;
    /// The rows of that name from all files, or all rows.
    std::vector<tables::Element> rows(std::string_view name = {}) const;

private:
    std::deque<tables::Document> documents_;
};

/// Runs `work` and passes on a complaint of the table readers as the packer's own.
template <typename Work>
auto with_content_errors(Work work) {
    try {
        return work();
    } catch (const tables::TableError& error) {
        throw ContentError({error.table, error.line}, error.problem);
    }
}

} // namespace packer
