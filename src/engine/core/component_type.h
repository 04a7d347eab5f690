#pragma once

#include <optional>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/values.h"

namespace engine {

/// Gives the copy of an object that was copied along, and any other object as it is.
using Counterpart = std::function<Object(const Object&)>;

/// A member that scenes set and that copies take over.
struct Field {
    std::string_view name;
    /// A reference that the scene leaves out binds to the nearest object of the field's own name, if any.
    bool is_reference;
    void (*set)(Component&, const Attribute&);
    void (*copy)(const Component& from, Component& to, const Counterpart&);
};

/// A member function that handlers call.
struct Operation {
    struct Arguments {
        Object source;
        std::optional<std::string> written;
        std::string value;
    };

    std::string_view name;
    void (*call)(Component&, const Arguments&);
    void (*check_argument)(std::string_view);
};

/// What scenes know of a component class.
struct ComponentType {
    std::string_view name;
    const std::type_info* info;
    std::shared_ptr<Component> (*create)();
    /// True for this class and those derived from it.
    bool (*covers)(const Component&);
    std::vector<Field> fields;
    std::vector<Operation> operations;

    /// These three raise an error for an unknown name.
    static const ComponentType& named(std::string_view name);
    const Field& field(std::string_view name) const;
    const Operation& operation(std::string_view name) const;

    /// Null for a class that was never declared to scenes.
    static const ComponentType* of(const Component& component);
    static bool declare(ComponentType type);
};

namespace detail {

template <class T>
inline constexpr bool is_reference = std::is_same_v<T, Object>;
template <class T>
inline constexpr bool is_reference<Ref<T>> = true;

template <class T>
void redirect(T&, const Counterpart&) {}

inline void redirect(Object& object, const Counterpart& counterpart) {
    object = counterpart(object);
}

template <class T>
void redirect(Ref<T>& component, const Counterpart& counterpart) {
    if (component && counterpart(component->object()) != component->object()) {
        component = counterpart(component->object()).template find_component<T>();
    }
}

template <class T>
void redirect(std::vector<T>& values, const Counterpart& counterpart) {
    for (T& value : values) {
        redirect(value, counterpart);
    }
}

template <class T>
T argument(const Operation::Arguments& arguments) {
    if constexpr (std::is_same_v<T, Object>) {
        return arguments.written ? nearest_object(arguments.source, *arguments.written) : arguments.source;
    } else {
        return parse<T>(arguments.written.value_or(arguments.value));
    }
}

template <class T>
void check_argument([[maybe_unused]] std::string_view text) {
    if constexpr (!std::is_same_v<T, Object>) {
        parse<T>(text);
    }
}

template <class T, auto member, class Result, class... Parameters>
void add_operation(ComponentType& type, std::string_view name) {
    static_assert(sizeof...(Parameters) <= 1, "a handler takes one argument at the most");
    const auto call = [](Component& component, [[maybe_unused]] const Operation::Arguments& arguments) {
        T& self = static_cast<T&>(component);
        if constexpr (std::is_same_v<Result, Routine>) {
            self.run((self.*member)(argument<std::decay_t<Parameters>>(arguments)...));
        } else {
            (self.*member)(argument<std::decay_t<Parameters>>(arguments)...);
        }
    };
    const auto check = []([[maybe_unused]] std::string_view text) {
        (check_argument<std::decay_t<Parameters>>(text), ...);
    };
    type.operations.push_back({name, call, check});
}

template <class T, auto member, class Owner, class Result, class... Parameters>
void add_member(ComponentType& type, std::string_view name, Result (Owner::*)(Parameters...)) {
    add_operation<T, member, Result, Parameters...>(type, name);
}

template <class T, auto member, class Owner, class Result, class... Parameters>
void add_member(ComponentType& type, std::string_view name, Result (Owner::*)(Parameters...) const) {
    add_operation<T, member, Result, Parameters...>(type, name);
}

template <class T, auto member, class Owner, class Value>
void add_member(ComponentType& type, std::string_view name,
                Value Owner::*) requires(!std::is_function_v<Value>) {
    const auto set = [](Component& to, const Attribute& from) { read(static_cast<T&>(to).*member, from); };
    const auto copy = [](const Component& from, Component& to, const Counterpart& counterpart) {
        redirect(static_cast<T&>(to).*member = static_cast<const T&>(from).*member, counterpart);
    };
    type.fields.push_back({name, is_reference<Value>, set, copy});
}

template <class T>
ComponentType new_type(std::string_view name) {
    return {name, &typeid(T), [] { return std::shared_ptr<Component>(new T); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
}

} // namespace detail

} // namespace engine

/// Declares a component class to scenes, with the public fields and operations that they may name:
/// `ENGINE_COMPONENT(Shop, offers, price_text, buy, close);` once, in the class's source file.
#define ENGINE_COMPONENT(Type, ...)                                             \
    static const bool declared_##Type = ::engine::ComponentType::declare([] {   \
        ::engine::ComponentType type = ::engine::detail::new_type<Type>(#Type); \
        __VA_OPT__(ENGINE_RESCAN_64(ENGINE_MEMBERS(Type, __VA_ARGS__)))         \
        return type;                                                            \
    }())

// The preprocessor cannot loop, so each scan of the text takes one more member.
#define ENGINE_MEMBERS(Type, member, ...)                                            \
    ::engine::detail::add_member<Type, &Type::member>(type, #member, &Type::member); \
    __VA_OPT__(ENGINE_MEMBERS_AGAIN ENGINE_LATER(Type, __VA_ARGS__))
#define ENGINE_MEMBERS_AGAIN() ENGINE_MEMBERS
#define ENGINE_LATER(...) ()(__VA_ARGS__)
#define ENGINE_RESCAN_64(...) \
    ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__))))
#define ENGINE_RESCAN(...) __VA_ARGS__
