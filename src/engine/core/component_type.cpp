/*
 * Keeps the table of component classes that scenes can name. `declare` enters each type under its
 * name and its C++ class, and the lookups then find it by either one.
 */
#include "engine/core/component_type.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/error.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string_view, ComponentType> by_name;
    // Points into `by_name`, whose entries keep their addresses as the map grows.
    std::map<std::type_index, const ComponentType*> by_class;
};

// `ENGINE_COMPONENT` declares types while static variables are being set up, in no fixed order
// between source files. A local static is made on first use, so it is there for whichever comes
// first.
Registry& registry() {
    static Registry instance;
    return instance;
}

template <class Member>
const Member& member_named(const std::vector<Member>& members, std::string_view name, std::string_view type,
                           std::string_view kind) {
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) {
        throw Error("{} has no {} \"{}\"", type, kind, name);
    }
    return *found;
}

} // namespace

const ComponentType& ComponentType::named(std::string_view name) {
    const auto found = registry().by_name.find(name);
    if (found == registry().by_name.end()) {
        throw Error("unknown component \"{}\"", name);
    }
    return found->second;
}

const Field& ComponentType::field(std::string_view field_name) const {
    return member_named(fields, field_name, name, "field");
}

const Operation& ComponentType::operation(std::string_view operation_name) const {
    return member_named(operations, operation_name, name, "handler");
}

const ComponentType* ComponentType::of(const Component& component) {
    // `typeid` gives the object's actual class, so a class derived from a declared one is not
    // found unless declared itself.
    const auto found = registry().by_class.find(typeid(component));
    return found == registry().by_class.end() ? nullptr : found->second;
}

bool ComponentType::declare(ComponentType type) {
    const auto [entry, is_new] = registry().by_name.emplace(type.name, type);
    if (!is_new) {
        throw Error("two components are named \"{}\"", type.name);
    }
    // Must point at the stored entry, not at `type`, which ends with this call.
    registry().by_class[*type.info] = &entry->second;
    return true;
}

} // namespace engine
