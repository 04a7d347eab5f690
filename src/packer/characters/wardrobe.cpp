/*
 * Builds a character's drawing by filling an SVG skeleton and replacing its <use> elements with
 * named pieces. Skeleton and pieces are kept as text and parsed anew for each styling, since
 * placeholders are filled before parsing. Pieces may use other pieces, so the replacement repeats
 * inside whatever was inserted.
 */
#include "packer/characters/wardrobe.h"

#include "packer/source_files.h"
#include "packer/xml_file.h"
#include "support/text.h"

namespace packer {
namespace {

/// Deeper than this, a piece must be using itself.
constexpr int deepest_nesting = 12;

void append_filled(pugi::xml_node parent, const std::string& pattern, const Styling& styling) {
    const std::string text = fill_placeholders(pattern, styling.values, styling.origin);
    // Values enter the XML unescaped, so a stray "<" or quote shows up here as a parse failure.
    if (!parent.append_buffer(text.data(), text.size())) {
        throw ContentError(styling.origin, "a value breaks the drawing's XML");
    }
}

} // namespace

Wardrobe::Wardrobe(const std::filesystem::path& folder) : skeleton_(XmlFile(folder / "figure.svg").text()) {
    for (const std::filesystem::path& path : files_below(folder / "pieces", ".svg")) {
        const XmlFile sheet(path);
        for (pugi::xml_node piece : elements_of(sheet.root())) {
            const std::string name = sheet.required(piece, "id");
            // A figure may hold the same piece many times, and ids must not repeat.
            piece.remove_attribute("id");
            // Names are shared by all sheets, so a repeat in another file is refused too.
            if (!pieces_.emplace(name, to_text(piece)).second) {
                sheet.fail(piece, "there already is a piece \"" + name + "\"");
            }
        }
    }
}

pugi::xml_document Wardrobe::dress(const Styling& styling) const {
    pugi::xml_document drawing;
    append_filled(drawing, skeleton_, styling);
    hang_pieces(drawing, styling, 0);
    return drawing;
}

void Wardrobe::hang_pieces(pugi::xml_node parent, const Styling& styling, int depth) const {
    for (pugi::xml_node node : parent.children()) {
        if (std::string_view(node.name()) != "use") {
            // Plain elements pass the depth on unchanged; only pieces within pieces count.
            hang_pieces(node, styling, depth);
            continue;
        }
        // One element can name several pieces: "#cape #sword" gives two, appended in that order,
        // so the later one lies on top.
        for (const std::string& name :
             support::words(support::replace_all(node.attribute("href").value(), "#", ""))) {
            const auto piece = pieces_.find(name);
            if (piece == pieces_.end()) {
                throw ContentError(styling.origin, "there is no piece \"" + name + "\"");
            }
            // Without this limit a piece that uses itself would recurse without end.
            if (depth > deepest_nesting) {
                throw ContentError(styling.origin, "the piece \"" + name + "\" contains itself");
            }
            append_filled(node, piece->second, styling);
        }
        // The element stays as a group, so its other attributes, such as a transform, apply to all
        // pieces in it.
        node.set_name("g");
        node.remove_attribute("href");
        hang_pieces(node, styling, depth + 1);
    }
}

} // namespace packer
