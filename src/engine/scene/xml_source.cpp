/*
 * Wraps pugixml so that elements can report where they were written. Errors raised while working
 * on an element pass through `located`, which puts file and line in front, and `XmlSource` keeps
 * the text to work out that line.
 */
#include "engine/scene/xml_source.h"

#include <algorithm>

#include "engine/core/error.h"

namespace engine {

namespace {

/// An error that already names its place.
struct LocatedError : Error {
    using Error::Error;
};

} // namespace

std::string_view Element::get(const char* attribute, const char* otherwise) const {
    return node_.attribute(attribute).as_string(otherwise);
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node_.children()) {
        // Comments and loose text between elements are passed over.
        if (child.type() == pugi::node_element) {
            elements.emplace_back(child, *source_);
        }
    }
    return elements;
}

void Element::expect(std::string_view kind, std::initializer_list<std::string_view> allowed) const {
    if (name() != kind) {
        throw Error("unknown element <{}>", name());
    }
    for (const pugi::xml_attribute attribute : attributes()) {
        if (std::ranges::count(allowed, attribute.name()) == 0) {
            throw Error("<{}> has no attribute \"{}\"", kind, attribute.name());
        }
    }
}

void Element::located(const std::function<void()>& work) const {
    try {
        work();
    } catch (const LocatedError& failure) {
        // The innermost place is kept as the error passes outwards, and only a `<use>` adds its
        // own, giving a trail such as "a.xml:5: message, used at b.xml:12". This handler must
        // precede the general one, which would prefix a place at every level.
        if (name() == "use") {
            throw LocatedError("{}, used at {}", failure.what(), source_->place(node_.offset_debug()));
        }
        throw;
    } catch (const std::exception& failure) {
        throw LocatedError("{}: {}", source_->place(node_.offset_debug()), failure.what());
    }
}

XmlSource::XmlSource(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
    if (const auto result = document_.load_buffer(text_.data(), text_.size()); !result) {
        throw LocatedError("{}: {}", place(result.offset), result.description());
    }
}

std::string XmlSource::place(ptrdiff_t offset) const {
    const auto before = std::string_view(text_).substr(0, offset);
    return fmt::format("{}:{}", name_, 1 + std::ranges::count(before, '\n'));
}

} // namespace engine
