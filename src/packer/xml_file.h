#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "packer/content_error.h"

namespace packer {

/// A parsed XML source that can say on which line each of its elements stands.
class XmlFile {
public:
    /// Throws ContentError when the file is unreadable or malformed.
    explicit XmlFile(const std::filesystem::path& path);
    /// Parses a text whose first line stands at `start`.
    XmlFile(std::string text, Origin start);

    pugi::xml_node root() const { return document_.document_element(); }
    const std::string& text() const { return text_; }

    Origin origin(pugi::xml_node node) const { return origin_at(node.offset_debug()); }
    Origin origin_at(std::ptrdiff_t offset) const;

    /// The value of an attribute that must be there and not be empty.
    std::string required(pugi::xml_node node, const char* attribute) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const;

private:
    std::string text_;
    Origin start_;
    pugi::xml_document document_;
};

/// An element with everything in it, as text.
std::string to_text(pugi::xml_node node);

/// The child elements of a node, without the text between them.
std::vector<pugi::xml_node> elements_of(pugi::xml_node node);

} // namespace packer
