#pragma once

#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tables/localized_text.h"

namespace tables {

/// A table that breaks its format. The message reads "cards:12: what is wrong".
class TableError : public std::runtime_error {
public:
    TableError(std::string table, int line, std::string problem);

    std::string table;
    int line; ///< 0 stands for the whole table.
    std::string problem;
};

class Document;

/// An element of a table, valid while its document lives. A field is a child element or an attribute of
/// that name; a required field that is absent or malformed throws a `TableError`.
class Element {
public:
    Element(const Document& document, pugi::xml_node node) : document_(&document), node_(node) {}

    std::string_view name() const { return node_.name(); }
    bool has(const char* field) const { return node_.child(field) || node_.attribute(field); }

    /// The element's own content.
    std::string text() const;
    int number() const;

    std::string text(const char* field) const;
    std::string text_or(const char* field, std::string fallback = {}) const;
    int number(const char* field) const;
    int number_or(const char* field, int fallback = 0) const;
    /// Whole numbers separated by blanks.
    std::vector<int> numbers(const char* field) const;
    /// Gathers one field for each language; "*" stands for the code, as in "*_desc" or "name_*".
    LocalizedText localized(std::string_view pattern = "*") const;

    /// The first child of that name, which must exist.
    Element child(const char* name) const;
    /// The child elements of that name in document order, or all of them.
    std::vector<Element> children(std::string_view name = {}) const;
    /// The last of them, if any.
    std::optional<Element> last_child(std::string_view name) const;
    /// Every child node, comments and loose text included: what a file's own counts go by.
    std::size_t node_count() const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::optional<std::string> find(const char* field) const;
    int to_number(std::string_view text, const char* field) const;

    const Document* document_;
    pugi::xml_node node_;
};

/// A parsed XML text that remembers its name and lines for error messages.
class Document {
public:
    /// Throws a `TableError` when the text is not well-formed.
    Document(std::string name, std::string text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Element root() const { return {*this, document_.document_element()}; }
    [[noreturn]] void fail_at(std::ptrdiff_t offset, std::string_view problem) const;

private:
    std::string name_;
    std::string text_;
    pugi::xml_document document_;
};

/// The id that a key names: only the plain decimal form counts, as in "7" or "-7", not "007" or " 7".
std::optional<int> plain_id(const std::string& key);

} // namespace tables
