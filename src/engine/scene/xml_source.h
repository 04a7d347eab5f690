#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {

class XmlSource;

/// An XML element that knows where it was written.
class Element {
public:
    Element(pugi::xml_node node, const XmlSource& source) : node_(node), source_(&source) {}

    std::string_view name() const { return node_.name(); }
    /// The empty text for an attribute that is absent.
    std::string_view operator[](const char* attribute) const { return get(attribute, ""); }
    std::string_view get(const char* attribute, const char* otherwise) const;
    auto attributes() const { return node_.attributes(); }
    std::vector<Element> children() const;

    /// An error unless this is the element `kind` with no other attributes than those.
    void expect(std::string_view kind, std::initializer_list<std::string_view> allowed) const;

    /// Adds this element's file and line to an error that `work` raises.
    void located(const std::function<void()>& work) const;

private:
    pugi::xml_node node_;
    const XmlSource* source_;
};

/// A parsed XML file.
class XmlSource {
public:
    /// An error with file and line when it is malformed.
    XmlSource(std::string name, std::string text);
    XmlSource(const XmlSource&) = delete;

    Element root() const { return {document_.document_element(), *this}; }
    /// "file:line"
    std::string place(ptrdiff_t offset) const;

private:
    std::string name_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace engine
