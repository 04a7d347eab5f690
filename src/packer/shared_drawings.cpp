/*
 * Copies shared elements into the drawings that link to them. SharedDrawings first loads each
 * element with an id under its full link, such as "shared/hats.svg#cap"; embed_in then follows the
 * links of one drawing, turns them into local references and adds the collected elements in one
 * block. References within a shared file are spelled out as full links while loading, so
 * follow_links treats them like those of a drawing.
 */
#include "packer/shared_drawings.h"

#include <algorithm>
#include <set>

#include "packer/source_files.h"
#include "packer/xml_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view link_start = "shared/";
constexpr std::string_view link_middle = ".svg#";
// A link ends at a quote, a closing bracket, a blank or a line break, which covers both attributes
// and url(...).
constexpr std::string_view link_enders = "\"') \n";

/// The id that a link has inside a drawing. It carries the file's name, so it meets no id of the drawing's
/// own.
std::string embedded_id(std::string_view link) {
    std::string id(link);
    // "shared/hats.svg#cap" becomes "shared.hats.svg.cap", which no longer contains "shared/" and
    // so is not taken for a link again.
    std::ranges::replace(id, '/', '.');
    std::ranges::replace(id, '#', '.');
    return id;
}

/// Spells out the references that a shared file makes to itself, so that they are followed like any other.
std::string qualify_own_references(std::string value, const std::string& file_link, bool is_href) {
    // In shared/hats.svg, the href "#cap" becomes "shared/hats.svg#cap", and "url(#shade)" becomes
    // "url(shared/hats.svg#shade)".
    if (is_href && value.starts_with('#')) {
        return file_link + value;
    }
    for (auto at = value.find("url(#"); at != value.npos; at = value.find("url(#", at + 1)) {
        value.insert(at + std::string_view("url(").size(), file_link);
    }
    return value;
}

/// The elements of art/shared/ that have an id.
class SharedDrawings {
public:
    explicit SharedDrawings(const fs::path& art) {
        for (const fs::path& path : files_below(art / "shared", ".svg")) {
            const XmlFile file(path);
            // The generic form has forward slashes on all platforms, as the links do.
            collect(file, file.root(), path.lexically_relative(art).generic_string());
        }
    }

    void embed_in(Asset& drawing) const {
        Embedding embedding;
        std::string svg = follow_links(drawing.source, drawing.origin, embedding);
        const auto end = svg.rfind("</svg>");
        // A drawing without shared links keeps its source as it was. The search from the end finds
        // the outermost closing tag, and the namespace is declared because copied elements may use
        // xlink:href without the root that declared it.
        if (!embedding.definitions.empty() && end != svg.npos) {
            drawing.source = svg.insert(end, "<defs xmlns:xlink=\"http://www.w3.org/1999/xlink\">" +
                                                 embedding.definitions + "</defs>");
        }
    }

private:
    struct Element {
        std::string text;
        Origin origin;
    };
    struct Embedding {
        std::set<std::string> links;
        std::string definitions;
    };

    void collect(const XmlFile& file, pugi::xml_node node, const std::string& file_link) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const bool is_href = std::string_view(attribute.name()).ends_with("href");
            attribute = qualify_own_references(attribute.value(), file_link, is_href).c_str();
        }
        // Children go first: each is stored and loses its id before the enclosing element is
        // turned into text. A link to such a child therefore embeds a copy of its own.
        for (const pugi::xml_node child : elements_of(node)) {
            collect(file, child, file_link);
        }
        if (pugi::xml_attribute id = node.attribute("id")) {
            const std::string link = file_link + "#" + id.value();
            // Assigning changes the attribute in the tree, so the text stored next already has the
            // embedded id.
            id = embedded_id(link).c_str();
            elements_[link] = {to_text(node), file.origin(node)};
            // The copy inside an enclosing element must not repeat the id.
            node.remove_attribute(id);
        }
    }

    /// Turns the links in `text` into references within the drawing, and gathers what they point to.
    std::string follow_links(std::string text, const Origin& origin, Embedding& embedding) const {
        for (auto at = text.find(link_start); at != text.npos; at = text.find(link_start, at + 1)) {
            const std::string link = text.substr(at, text.find_first_of(link_enders, at) - at);
            if (link.find(link_middle) == link.npos) {
                continue;
            }
            const auto element = elements_.find(link);
            if (element == elements_.end()) {
                // Used where the origin has no line. Links replaced earlier contained no line
                // breaks, so the count still fits the source.
                const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
                throw ContentError(origin.line > 0 ? origin : Origin{origin.file, line},
                                   "there is no " + link);
            }
            // Noted before the recursion, so two elements that refer to each other do not recurse
            // for ever, and an element linked twice is embedded once.
            if (embedding.links.insert(link).second) {
                const std::string definition =
                    follow_links(element->second.text, element->second.origin, embedding);
                // Added after the recursion, so what an element newly pulls in stands before it.
                embedding.definitions += definition;
            }
            text.replace(at, link.size(), "#" + embedded_id(link));
        }
        return text;
    }

    std::map<std::string, Element> elements_;
};

} // namespace

void embed_shared_drawings(const fs::path& content, Catalog& catalog) {
    // The shared files are parsed once and serve all drawings; embed_in leaves them unchanged.
    const SharedDrawings shared(content / "art");
    for (auto& [bundle, assets] : catalog.bundles()) {
        for (auto& [entry, asset] : assets) {
            if (asset.conversion == Conversion::RenderSvg) {
                shared.embed_in(asset);
            }
        }
    }
}

} // namespace packer
