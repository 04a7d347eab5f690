/*
 * Wraps the parsed XML so that the table readers can ask for fields and get errors with a line
 * number. A `Document` parses the text and keeps it, and its elements refer back to it, so they
 * must not outlive it. Field lookups by name go through `find`, which treats a child element and
 * an attribute alike. Faults run through `fail` and `fail_at` and leave as a `TableError`.
 */
#include "tables/xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "support/text.h"

namespace tables {
namespace {

/// The text of the node and its descendants; comments and processing instructions hold none.
std::string inner_text(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return node.value();
    }
    std::string text;
    if (node.type() == pugi::node_element) {
        // Joins the parts in document order: "ab", an inner element with "cd", then "ef" read as
        // "abcdef".
        for (const pugi::xml_node child : node.children()) {
            text += inner_text(child);
        }
    }
    return text;
}

} // namespace

TableError::TableError(std::string table, int line, std::string problem)
    : std::runtime_error(table + (line > 0 ? ":" + std::to_string(line) : "") + ": " + problem),
      table(std::move(table)),
      line(line),
      problem(std::move(problem)) {}

std::string Element::text() const {
    return inner_text(node_);
}

int Element::number() const {
    return to_number(text(), node_.name());
}

std::string Element::text(const char* field) const {
    std::optional<std::string> value = find(field);
    if (!value) {
        fail(fmt::format("<{}> lacks \"{}\"", name(), field));
    }
    return std::move(*value);
}

std::string Element::text_or(const char* field, std::string fallback) const {
    return find(field).value_or(std::move(fallback));
}

int Element::number(const char* field) const {
    return to_number(text(field), field);
}

// The fallback is for a missing field only; one that is present but not a number still throws.
int Element::number_or(const char* field, int fallback) const {
    const std::optional<std::string> value = find(field);
    return value ? to_number(*value, field) : fallback;
}

std::vector<int> Element::numbers(const char* field) const {
    std::vector<int> values;
    for (const std::string& word : support::words(text(field))) {
        values.push_back(to_number(word, field));
    }
    return values;
}

LocalizedText Element::localized(std::string_view pattern) const {
    LocalizedText result;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string field = support::replace_all(std::string(pattern), "*", languages[i]);
        if (std::optional<std::string> text = find(field.c_str())) {
            result.translations[i] = std::move(*text);
            // Bit i marks that the field exists, even if its text is empty. Languages 0 and 2 give
            // 1 + 4 = 5.
            result.given |= 1u << i;
        }
    }
    return result;
}

Element Element::child(const char* child_name) const {
    const pugi::xml_node found = node_.child(child_name);
    if (!found) {
        fail(fmt::format("<{}> lacks <{}>", name(), child_name));
    }
    return {*document_, found};
}

// Looks at direct children only and skips text and comments; an empty name matches every element.
std::vector<Element> Element::children(std::string_view child_name) const {
    std::vector<Element> found;
    for (const pugi::xml_node node : node_.children()) {
        if (node.type() == pugi::node_element && (child_name.empty() || child_name == node.name())) {
            found.emplace_back(*document_, node);
        }
    }
    return found;
}

std::optional<Element> Element::last_child(std::string_view child_name) const {
    // Walks backwards, so the first match is the last in the document. An empty name is no
    // wildcard here.
    for (pugi::xml_node node = node_.last_child(); node; node = node.previous_sibling()) {
        if (node.type() == pugi::node_element && child_name == node.name()) {
            return Element(*document_, node);
        }
    }
    return std::nullopt;
}

// Counts text, comments and processing instructions as well as elements.
std::size_t Element::node_count() const {
    return static_cast<std::size_t>(std::ranges::distance(node_.children()));
}

void Element::fail(std::string_view problem) const {
    document_->fail_at(node_.offset_debug(), problem);
}

std::optional<std::string> Element::find(const char* field) const {
    // A child element wins over an attribute of the same name. An empty child counts as found and
    // gives an empty text.
    if (const pugi::xml_node node = node_.child(field)) {
        return inner_text(node);
    }
    if (const pugi::xml_attribute attribute = node_.attribute(field)) {
        return attribute.value();
    }
    return std::nullopt;
}

int Element::to_number(std::string_view text, const char* field) const {
    const std::optional<int> value = support::parse_int(support::trim(text));
    if (!value) {
        // Points the error at the field's own element, if it has one, for a closer line; an
        // attribute is reported at the element that carries it. `fail` throws, so `value` is set
        // below.
        const pugi::xml_node holder = node_.child(field);
        Element(*document_, holder ? holder : node_)
            .fail(fmt::format("\"{}\" must be a whole number, not \"{}\"", field, text));
    }
    return *value;
}

Document::Document(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
    // The parser works on its own copy, which leaves `text_` intact for counting lines. The added
    // flags keep comments and processing instructions as nodes, which the defaults would drop.
    const pugi::xml_parse_result result = document_.load_buffer(
        text_.data(), text_.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!result) {
        fail_at(result.offset, result.description());
    }
}

void Document::fail_at(std::ptrdiff_t offset, std::string_view problem) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    throw TableError(name_, static_cast<int>(std::count(text_.begin(), end, '\n')) + 1, std::string(problem));
}

std::optional<int> plain_id(const std::string& key) {
    const std::optional<int> id = support::parse_int(key);
    // Writing the number back must give the same key, so "12" passes and "012" does not.
    return id && std::to_string(*id) == key ? id : std::nullopt;
}

} // namespace tables
