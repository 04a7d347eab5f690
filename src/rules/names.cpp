/*
 * Turns piece kinds, skills, passives and effects into their written names and back. Both
 * directions rest on tables indexed by enumerator value: `name_of` reads a name at that index,
 * while the parsers search for the name and cast its index back. The enumerators must therefore
 * run from 0 without gaps. The table of skill names comes from the header of skill facts; the
 * other three are built here.
 */
#include "rules/names.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace rules {
namespace {

/// The names of an enumeration as it declares them, indexed by value.
template <typename Enum>
auto names_of() {
    using Enumerators = boost::describe::describe_enumerators<Enum>;
    std::array<std::string_view, boost::mp11::mp_size<Enumerators>::value> names{};
    // `at` throws for a value beyond the number of enumerators, so such an enumeration fails when
    // its table is built.
    boost::mp11::mp_for_each<Enumerators>(
        [&](auto enumerator) { names.at(static_cast<std::size_t>(enumerator.value)) = enumerator.name; });
    return names;
}

const auto kind_names = names_of<Kind>();
const auto passive_names = names_of<PassiveType>();
const auto effect_names = names_of<EffectType>();

template <typename Enum>
std::optional<Enum> parse(std::span<const std::string_view> names, std::string_view name) {
    // `front` must not be called on an empty name.
    if (name.empty()) {
        return std::nullopt;
    }
    // Only the first letter is raised: "bow" finds "Bow", but "BOW" finds nothing, as the rest
    // must match exactly. The cast is needed because `toupper` does not accept negative values.
    const int initial = std::toupper(static_cast<unsigned char>(name.front()));
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index].front() == initial && names[index].substr(1) == name.substr(1)) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

template <typename Enum>
std::optional<Enum> exactly(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // The offset of the match is the enumerator's value: "Leech" stands at offset 3 of the
    // passives.
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

} // namespace

// The index is not checked, so the value must be a declared enumerator.
std::string_view name_of(Kind kind) {
    return kind_names[static_cast<std::size_t>(kind)];
}

std::string_view name_of(SkillType type) {
    return skill_names[static_cast<std::size_t>(type)];
}

std::string_view name_of(PassiveType type) {
    return passive_names[static_cast<std::size_t>(type)];
}

std::string_view name_of(EffectType type) {
    return effect_names[static_cast<std::size_t>(type)];
}

std::optional<Kind> parse_kind(std::string_view name) {
    return parse<Kind>(kind_names, name);
}

std::optional<SkillType> parse_skill(std::string_view name) {
    return parse<SkillType>(skill_names, name);
}

std::optional<PassiveType> parse_passive(std::string_view name) {
    return parse<PassiveType>(passive_names, name);
}

std::optional<EffectType> parse_effect(std::string_view name) {
    return parse<EffectType>(effect_names, name);
}

std::optional<Kind> kind_named(std::string_view name) {
    return exactly<Kind>(kind_names, name);
}

std::optional<SkillType> skill_named(std::string_view name) {
    return exactly<SkillType>(skill_names, name);
}

std::optional<PassiveType> passive_named(std::string_view name) {
    return exactly<PassiveType>(passive_names, name);
}

std::optional<EffectType> effect_named(std::string_view name) {
    return exactly<EffectType>(effect_names, name);
}

} // namespace rules
