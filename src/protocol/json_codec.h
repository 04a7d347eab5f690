/*
 * Converts records to JSON text and back by picking one branch of `write` or `read` per type at
 * compile time. `to_json` fills a `json::value` tree and serializes it; `from_json` parses a tree
 * and reads it into a default record. Both recurse through members, elements and entries. A type
 * can satisfy several concepts, so the order of the branches matters. A failed read throws through
 * all levels up to `from_json`, which returns nothing.
 */
#pragma once

#include "protocol/json.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <chrono>
#include <concepts>
#include <ranges>
#include <type_traits>

// Maps described structs to JSON and back. Members may be numbers, described enumerations, texts, durations,
// time points, optionals, arrays, vectors, sets, maps, `Numbered` and other described structs. Boost.JSON's
// own mapping would refuse the absent and unknown keys that the protocol allows. An enumeration is written by
// its name; its ordinal, which older documents hold, reads as well, so the enumerators those documents knew
// keep their places and a new one goes at the end. A number or a name that no enumerator has is refused.
namespace protocol::codec {

namespace json = boost::json;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept NumberedKeys = requires {
    T::key(1);
};
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;
// Other containers have a `value_type` too, so the whole type is compared; a type without one
// simply does not match.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};
template <class T>
concept TimePoint = requires(T time) {
    time.time_since_epoch();
};
template <class T>
concept Duration = requires(T duration) {
    duration.count();
};

// Visits the described public members in the order of their description, without those of base
// classes. The visitor gets a descriptor with `name` and `pointer`.
template <class Record, class Visitor>
void for_each_member(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(visit);
}

template <class Key>
std::string key_text(const Key& key) {
    if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

// Reverses `key_text`: "7" becomes 7. `std::stoll` throws when the text does not start with a
// number.
template <class Key>
Key key_from(std::string_view text) {
    if constexpr (std::is_integral_v<Key>) {
        return static_cast<Key>(std::stoll(std::string(text)));
    } else {
        return Key(text);
    }
}

template <class T>
void write(const T& from, json::value& to) {
    if constexpr (std::is_arithmetic_v<T>) {
        to = from;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "this enumeration lacks its BOOST_DESCRIBE_ENUM");
        if (const char* name = boost::describe::enum_to_string(from, nullptr)) {
            // Without a name for the value, the branch below writes the number, which `read`
            // refuses.
            to = name;
        } else {
            to = static_cast<std::underlying_type_t<T>>(from);
        }
    } else if constexpr (std::same_as<T, std::string>) {
        to.emplace_string() = from;
    } else if constexpr (Described<T>) {
        json::object& object = to.emplace_object();
        for_each_member<T>([&](auto member) {
            const auto& value = from.*member.pointer;
            if constexpr (requires { T::omits_empty_members; }) {
                // Compares with a default value, so a 0, false or empty text is omitted too.
                // Reading restores it, because an absent key keeps that default. The return skips
                // only this member.
                if (value == std::remove_cvref_t<decltype(value)>{}) {
                    return;
                }
            }
            // Indexing adds the key with null, and the recursive call replaces that null.
            write(value, object[member.name]);
        });
    } else if constexpr (NumberedKeys<T>) {
        json::object& object = to.emplace_object();
        for (const int number : T::numbers()) {
            write(from[number], object[T::key(number)]);
        }
    } else if constexpr (Optional<T>) {
        // An empty optional writes nothing, which leaves the null that the caller put there.
        if (from) {
            write(*from, to);
        }
    } else if constexpr (Map<T>) {
        // Maps are ranges as well, so this branch has to come before the one for arrays.
        json::object& object = to.emplace_object();
        for (const auto& [key, value] : from) {
            write(value, object[key_text(key)]);
        }
    } else if constexpr (std::ranges::range<T>) {
        json::array& array = to.emplace_array();
        array.reserve(from.size());
        for (const auto& element : from) {
            // The reference to the new null element is used at once, before the next element is
            // appended.
            write(element, array.emplace_back(nullptr));
        }
    } else if constexpr (TimePoint<T>) {
        // Writes the bare tick count in the type's own unit: 1500 ms gives 1500. Changing the
        // duration type therefore changes the meaning of stored numbers.
        write(from.time_since_epoch(), to);
    } else {
        static_assert(Duration<T>, "this type lacks its BOOST_DESCRIBE_STRUCT");
        to = from.count();
    }
}

/// Throws when a value has the wrong type or does not fit.
template <class T>
void read(const json::value& from, T& to) {
    // Covers every level: a null member keeps its value, and a null array element stays as a
    // default element in its place.
    if (from.is_null()) {
        return;
    }
    if constexpr (std::same_as<T, bool>) {
        // Tested before the numbers, since bool is arithmetic as well; 0 and 1 are refused here.
        to = from.as_bool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Throws rather than rounding or truncating: 1.5 does not fit an int.
        to = from.to_number<T>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!from.is_string()) {
            to = static_cast<T>(from.to_number<std::underlying_type_t<T>>());
            // The cast accepts any number of the underlying type, so the name lookup decides
            // whether an enumerator exists.
            if (!boost::describe::enum_to_string(to, nullptr)) {
                throw std::invalid_argument("no such enumerator");
            }
        } else if (!boost::describe::enum_from_string(from.as_string().c_str(), to)) {
            throw std::invalid_argument("no such enumerator");
        }
    } else if constexpr (std::same_as<T, std::string>) {
        to = std::string_view(from.as_string());
    } else if constexpr (Described<T>) {
        const json::object& object = from.as_object();
        for_each_member<T>([&](auto member) {
            if (const json::value* value = object.if_contains(member.name)) {
                read(*value, to.*member.pointer);
            }
        });
    } else if constexpr (NumberedKeys<T>) {
        const json::object& object = from.as_object();
        for (const int number : T::numbers()) {
            if (const json::value* value = object.if_contains(T::key(number))) {
                read(*value, to[number]);
            }
        }
    } else if constexpr (Optional<T>) {
        // Null has returned above, so an optional gets a value only for a real one.
        read(from, to.emplace());
    } else if constexpr (Map<T>) {
        to.clear();
        for (const auto& entry : from.as_object()) {
            // Indexing creates the entry first, so a null value still leaves its key with a
            // default value.
            read(entry.value(), to[key_from<typename T::key_type>(entry.key())]);
        }
    } else if constexpr (FixedArray<T>) {
        const json::array& array = from.as_array();
        // The shorter length wins: of three values for two places the third is ignored, and
        // missing ones leave their places unchanged.
        for (std::size_t index = 0; index < std::min(array.size(), to.size()); ++index) {
            read(array[index], to[index]);
        }
    } else if constexpr (std::ranges::range<T>) {
        to.clear();
        for (const json::value& value : from.as_array()) {
            typename T::value_type element{};
            read(value, element);
            // Inserting at the end suits both vectors and sets; a set drops duplicates.
            to.insert(to.end(), std::move(element));
        }
    } else if constexpr (TimePoint<T>) {
        to = T(typename T::duration(from.to_number<typename T::rep>()));
    } else {
        static_assert(Duration<T>, "this type lacks its BOOST_DESCRIBE_STRUCT");
        to = T(from.to_number<typename T::rep>());
    }
}

} // namespace protocol::codec

namespace protocol {

template <class Record>
std::optional<Record> from_json(std::string_view text) {
    try {
        // Declared before the document, which allocates from it and must be destroyed first. The
        // record owns its data and outlives both.
        boost::json::monotonic_resource memory;
        const boost::json::value document = boost::json::parse(text, &memory);
        // `read` would accept null and leave a default record that looks like a success.
        if (document.is_null()) {
            return std::nullopt;
        }
        std::optional<Record> record(std::in_place);
        codec::read(document, *record);
        // Returned only after a complete read, so a caller never sees a half-filled record.
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class Record>
std::string to_json(const Record& record) {
    boost::json::monotonic_resource memory;
    boost::json::value document(&memory);
    codec::write(record, document);
    return boost::json::serialize(document);
}

} // namespace protocol

/// Makes `from_json` and `to_json` of a type available to files that include only "protocol/json.h".
#define PROTOCOL_JSON_FOR(Record)                                                 \
    template std::optional<Record> protocol::from_json<Record>(std::string_view); \
    template std::string protocol::to_json<Record>(const Record&)
