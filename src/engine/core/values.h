#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Bundle;
class Controller;
class Handler;
class Picture;
class Sound;
class Template;

/// An attribute of a scene on its way into a field. Overload `read` for a field type of your own.
struct Attribute {
    std::string_view text;
    /// The object whose component gets the value.
    Object owner;
    /// Where assets are looked for first.
    const Bundle* bundle = nullptr;
    /// False in a template, which cannot see the scene that it will be copied into.
    bool in_scene = false;
};

// Each raises an error when the text does not suit the type.
void read(bool& value, const Attribute& from);
void read(int& value, const Attribute& from);
void read(float& value, const Attribute& from);
void read(std::string& value, const Attribute& from);
/// "x y", or one number for both.
void read(Vec2& value, const Attribute& from);
/// "x y z", "x y" with z left as it is, or one number for all.
void read(Vec3& value, const Attribute& from);
/// "#RRGGBB" or "#RRGGBBAA".
void read(Color& value, const Attribute& from);
/// The name of the nearest such object.
void read(Object& value, const Attribute& from);
void read(Handler& value, const Attribute& from);
// An asset is "name" or "bundle/name"; the empty text is none.
void read(Picture& value, const Attribute& from);
void read(Sound& value, const Attribute& from);
void read(Controller& value, const Attribute& from);
void read(Template& value, const Attribute& from);

template <class T>
void read(Ref<T>& value, const Attribute& from) {
    Object object;
    read(object, from);
    value = object ? Ref<T>(object.get<T>()) : Ref<T>();
}

/// Separated by commas or, when there is no comma, by blanks.
std::vector<std::string> list_items(std::string_view text);

template <class T>
void read(std::vector<T>& values, const Attribute& from) {
    values.clear();
    for (const std::string& item : list_items(from.text)) {
        read(values.emplace_back(), Attribute{item, from.owner, from.bundle, from.in_scene});
    }
}

/// The place of the text among `names`, for reading enumerations.
int read_choice(const Attribute& from, std::initializer_list<std::string_view> names);

template <class T>
T parse(std::string_view text) {
    T value{};
    read(value, Attribute{text});
    return value;
}

/// Looks among the descendants of `from`, then among those of its parent, and so on. "a/b" is the b below a.
Object find_nearest(const Object& from, std::string_view name);
/// The same, and an error when there is none.
Object nearest_object(const Object& from, std::string_view name);

} // namespace engine
