/*
 * Turns the text of attributes into typed values through overloads of read(), and looks up objects
 * by name. Text that does not suit the type raises an Error. For objects and assets the empty text
 * gives an empty value, while a name must lead to something. Vectors read their parts through
 * parse(), so their numbers follow the same rules as a single float.
 */
#include "engine/core/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"
#include "engine/core/handler.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "support/text.h"

namespace engine {

namespace {

template <class Number>
Number required(std::optional<Number> number, std::string_view text) {
    if (!number) {
        throw Error("\"{}\" is not a suitable number", text);
    }
    return *number;
}

template <class Vector>
void read_vector(Vector& value, std::string_view text) {
    const std::vector<std::string> numbers = support::words(text);
    if (numbers.empty() || std::ssize(numbers) > Vector::length()) {
        throw Error("\"{}\" is not 1 to {} numbers", text, Vector::length());
    }
    for (int i = 0; i < std::ssize(numbers); ++i) {
        // Only the given parts are written, so "4 5" read into (1, 2, 3) gives (4, 5, 3). A single
        // number is then spread below, so "4" gives (4, 4, 4).
        value[i] = parse<float>(numbers[i]);
    }
    if (numbers.size() == 1) {
        value = Vector(value[0]);
    }
}

} // namespace

void read(bool& value, const Attribute& from) {
    // The position in the list becomes the value, so "false" must come first to give 0.
    value = read_choice(from, {"false", "true"});
}

void read(int& value, const Attribute& from) {
    value = required(support::parse_int(from.text), from.text);
}

void read(float& value, const Attribute& from) {
    value = required(support::parse_float(from.text), from.text);
}

void read(std::string& value, const Attribute& from) {
    value = from.text;
}

void read(Vec2& value, const Attribute& from) {
    read_vector(value, from.text);
}

void read(Vec3& value, const Attribute& from) {
    read_vector(value, from.text);
}

void read(Color& value, const Attribute& from) {
    const std::string_view text = from.text;
    unsigned hex = 0;
    // Parsing has to stop exactly at the end, which proves that each character after the # is a
    // hex digit: "#12G456" stops at the G and is refused.
    const bool well_formed = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                             std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr == text.end();
    if (!well_formed) {
        throw Error("\"{}\" is not a colour", text);
    }
    // With nine characters the last two digits are the alpha: "#11223380" splits into 0x112233 and
    // 0x80, which is 128 / 255, about 0.5.
    value = text.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8, (hex & 255) / 255.f);
}

void read(Object& value, const Attribute& from) {
    value = from.text.empty() ? Object() : nearest_object(from.owner, from.text);
}

void read(Handler& value, const Attribute& from) {
    value = Handler(from.text);
    // In a template the handler stays unchecked, since the objects it names may exist only in the
    // scene that the copy goes into.
    if (from.in_scene) {
        value.check(from.owner);
    }
}

void read(Picture& value, const Attribute& from) {
    value = from.text.empty() ? Picture() : world().assets.picture(from.text, from.bundle);
}

void read(Sound& value, const Attribute& from) {
    value = from.text.empty() ? Sound() : world().assets.sound(from.text, from.bundle);
}

void read(Controller& value, const Attribute& from) {
    value = from.text.empty() ? Controller() : world().assets.controller(from.text, from.bundle);
}

void read(Template& value, const Attribute& from) {
    value = from.text.empty() ? Template() : world().assets.prefab(from.text, from.bundle);
}

std::vector<std::string> list_items(std::string_view text) {
    // One comma changes how the whole text is read: "big box, lid" gives "big box" and "lid",
    // while "big box" alone gives two items. Names with blanks therefore need a comma somewhere in
    // the list.
    if (text.find(',') == text.npos) {
        return support::words(text);
    }
    std::vector<std::string> items;
    for (const std::string& item : support::split(text, ',')) {
        items.emplace_back(support::trim(item));
    }
    return items;
}

int read_choice(const Attribute& from, std::initializer_list<std::string_view> names) {
    // The result is an index, so callers that cast it to an enumeration must list the names in the
    // order of its values.
    const auto found = std::ranges::find(names, from.text);
    if (found == names.end()) {
        throw Error("\"{}\" is not one of {}", from.text, fmt::join(names, ", "));
    }
    return static_cast<int>(found - names.begin());
}

Object find_nearest(const Object& from, std::string_view name) {
    // Splits at the last slash, so "a/b/c" first resolves "a/b" and then looks for c inside it.
    // Only the first name is searched for outwards; the later ones are searched for downwards.
    // When the scope is missing, its empty handle is the answer.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        const Object scope = find_nearest(from, name.substr(0, slash));
        return scope ? scope.find(name.substr(slash + 1)) : scope;
    }
    return Object(from.node().search_outwards([name](const Node& node) { return node.name == name; }));
}

Object nearest_object(const Object& from, std::string_view name) {
    Object found = find_nearest(from, name);
    if (!found) {
        throw Error("no object \"{}\"", name);
    }
    return found;
}

} // namespace engine
