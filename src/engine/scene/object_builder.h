#pragma once

#include <map>

#include "engine/core/component_type.h"
#include "engine/scene/xml_source.h"

namespace engine {

/// The attributes of an element, with styles, placeholders and overrides worked in.
struct Attributes : std::map<std::string, std::string, std::less<>> {
    /// Removes the attribute; the empty text when it is absent.
    std::string take(std::string_view name);
};

/// Turns single elements into objects and components. Fields are set last, when all objects exist.
class ObjectBuilder {
public:
    ObjectBuilder(const Bundle* at_hand, bool in_scene) : at_hand_(at_hand), in_scene_(in_scene) {}

    Node& add_object(const Element& element, Attributes attributes, Node& parent);
    void add_component(const Element& element, std::string_view type, Attributes attributes, Node& owner);

    void set_fields();

private:
    struct Unset {
        Element element;
        const ComponentType* type;
        Component* component;
        Attributes attributes;
    };

    void place(Node& node, Attributes& attributes) const;
    void set_fields(Unset& unset) const;

    const Bundle* at_hand_;
    bool in_scene_;
    std::vector<Unset> unset_;
};

} // namespace engine
