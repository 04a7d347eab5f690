/*
 * Parses XML with pugixml and turns the byte offsets that pugixml reports into line numbers, so
 * that an error can name its place. The text is kept beside the parsed tree, because each line
 * number is counted from it anew.
 */
#include "packer/xml_file.h"

#include <algorithm>
#include <sstream>

#include "packer/source_files.h"

namespace packer {

XmlFile::XmlFile(const std::filesystem::path& path) : XmlFile(read_source(path), {path, 1}) {}

XmlFile::XmlFile(std::string text, Origin start) : text_(std::move(text)), start_(std::move(start)) {
    const pugi::xml_parse_result result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw ContentError(origin_at(result.offset), std::string("malformed XML: ") + result.description());
    }
}

Origin XmlFile::origin_at(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return {start_.file, std::max(start_.line, 1) + static_cast<int>(std::count(text_.begin(), end, '\n'))};
}

// A missing attribute reads as empty text in pugixml, so one test covers both cases.
std::string XmlFile::required(pugi::xml_node node, const char* attribute) const {
    std::string value = node.attribute(attribute).value();
    if (value.empty()) {
        fail(node, std::string("<") + node.name() + "> needs the attribute \"" + attribute + "\"");
    }
    return value;
}

void XmlFile::fail(pugi::xml_node node, const std::string& message) const {
    throw ContentError(origin(node), message);
}

std::string to_text(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(text).str();
}

std::vector<pugi::xml_node> elements_of(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements;
    std::ranges::copy_if(node.begin(), node.end(), std::back_inserter(elements),
                         [](pugi::xml_node child) { return child.type() == pugi::node_element; });
    return elements;
}

} // namespace packer
