/*
 * Turns an XML element into a child node with its components, in two passes. `add_object` creates
 * the node, places it inside its parent and attaches the components, but only queues their
 * attributes. `set_fields` then works through that queue, so a field can refer to an object that
 * was built later. Each attribute is removed from the set as it is used, and what is left over
 * belongs to the component of the element's kind. A parent must have its size before its children
 * are added, because their placement is worked out from it once.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/draw/picture.h"
#include "engine/ui/layout.h"
#include "support/text.h"

namespace engine {

namespace {

/// An element is an object with the component of its kind, which gets the attributes that it has fields for.
const std::map<std::string_view, std::string_view> component_of_element = {
    {"object", ""},         {"image", "Image"},       {"box", "Box"},
    {"text", "Text"},       {"toggle", "Toggle"},     {"slider", "Slider"},
    {"field", "TextField"}, {"scroll", "ScrollView"}, {"list", "RecyclingList"},
    {"camera", "Camera"},   {"mesh", "MeshRenderer"}, {"particles", "ParticleEmitter"},
};

/// An attribute that gives any object a further component.
struct Shorthand {
    std::string_view attribute, component, field;
};

constexpr Shorthand shorthands[] = {
    {"press", "Button", "press"},
    {"pressed_picture", "Button", "pressed_picture"},
    {"enabled", "Button", "enabled"},
    {"silent", "Button", "silent"},
    {"animate", "Animator", "controller"},
    {"animate_speed", "Animator", "speed"},
    {"phase", "Animator", "phase"},
    {"flow", "Flow", "direction"},
    {"gap", "Flow", "gap"},
    {"columns", "Flow", "columns"},
    {"justify", "Flow", "justify"},
    {"hug", "Flow", "hug"},
};

template <class T>
void take_into(T& value, Attributes& attributes, std::string_view name) {
    // An attribute that is absent or empty leaves `value` as it was, so the node's own defaults
    // hold. An empty one is still removed, and does not reach the component.
    if (const std::string text = attributes.take(name); !text.empty()) {
        read(value, Attribute{text});
    }
}

/// `inset` is "all", "x y" or "left top right bottom".
Rect inner_area(Vec2 size, const std::string& inset) {
    std::vector<float> edges = parse<std::vector<float>>(inset.empty() ? "0" : inset);
    if (edges.size() != 1 && edges.size() != 2 && edges.size() != 4) {
        throw Error("the inset \"{}\" is not 1, 2 or 4 numbers", inset);
    }
    // The index wraps around, so short forms repeat: "10 20" gives left 10, top 20, right 10 and
    // bottom 20.
    const auto edge = [&](size_t i) { return edges[i % edges.size()]; };
    // The area is centred on the parent's origin with y pointing up, hence the bottom edge goes
    // with the lower corner. A parent of 100 by 60 with the inset "10 5" gives (-40, -25) to (40,
    // 25).
    return {-size / 2.f + Vec2(edge(0), edge(3)), size / 2.f - Vec2(edge(2), edge(1))};
}

bool has_field(const ComponentType& type, std::string_view name) {
    return std::ranges::count(type.fields, name, &Field::name) > 0;
}

} // namespace

std::string Attributes::take(std::string_view name) {
    const auto found = find(name);
    return found == end() ? std::string() : std::move(extract(found).mapped());
}

Node& ObjectBuilder::add_object(const Element& element, Attributes attributes, Node& parent) {
    const auto kind = component_of_element.find(element.name());
    if (kind == component_of_element.end()) {
        throw Error("unknown element <{}>", element.name());
    }
    Node& node = parent.add_child();
    node.name = element.name();
    take_into(node.name, attributes, "name");
    take_into(node.tag, attributes, "tag");
    take_into(node.active, attributes, "active");
    take_into(node.alpha, attributes, "alpha");
    take_into(node.target, attributes, "target");
    take_into(node.mask, attributes, "mask");
    take_into(node.ambient, attributes, "backdrop");
    if (const std::string layer = attributes.take("layer"); !layer.empty()) {
        node.layer = parse<int>(layer);
    }
    if (const std::string space = attributes.take("space"); !space.empty()) {
        node.in_3d = read_choice({space}, {"2d", "3d"});
    }
    place(node, attributes);

    const ComponentType* main = kind->second.empty() ? nullptr : &ComponentType::named(kind->second);
    std::map<std::string_view, Attributes> further;
    for (const auto& [attribute, component, field] : shorthands) {
        // A field of the element's own component goes before a shorthand of the same name. The
        // attribute then stays in the set and reaches that component below.
        if (main && has_field(*main, attribute)) {
            continue;
        }
        if (std::string value = attributes.take(attribute); !value.empty()) {
            // Grouped by component, so that `press` and `silent` together make one Button with two
            // fields, not two Buttons.
            further[component].emplace(field, std::move(value));
        }
    }
    if (main) {
        add_component(element, main->name, std::move(attributes), node);
    } else if (!attributes.empty()) {
        // A plain object has no component to take what is left, so a leftover attribute is an
        // error here.
        throw Error("<object> has no attribute \"{}\"", attributes.begin()->first);
    }
    for (auto& [component, values] : further) {
        add_component(element, component, std::move(values), node);
    }
    return node;
}

void ObjectBuilder::place(Node& node, Attributes& attributes) const {
    Vec3 offset(0), degrees(0);
    take_into(offset, attributes, "at");
    take_into(node.scale, attributes, "scale");
    take_into(degrees.z, attributes, "rotation");
    take_into(degrees, attributes, "euler");
    node.rotation = from_euler(degrees);

    const std::string anchor = attributes.take("anchor");
    // This must be asked before the next line removes the attribute. An empty size counts as none.
    const bool sized = attributes.contains("size") && !attributes.at("size").empty();
    take_into(node.size, attributes, "size");
    node.anchor = parse<Anchor>(anchor);
    if (anchor == "screen") {
        Component::attach(std::make_shared<ScreenFill>(), node);
    }
    // Without a size, a picture has its own and anything else fills its parent.
    if (!sized && node.anchor.stretch == Vec2(0)) {
        Picture picture;
        // The picture is only looked at, not taken, because the component still needs the
        // attribute. A sliced picture is not read here, so it fills the parent like anything
        // without a picture.
        if (attributes.contains("picture") && !attributes.contains("slice")) {
            read(picture, {.text = attributes.at("picture"), .bundle = at_hand_});
        }
        node.size = picture.size();
        // The stretch is 1 on both axes without a picture and 0 with one.
        node.anchor.stretch = Vec2(!picture);
    }

    const Rect area = inner_area(node.parent->size, attributes.take("inset"));
    // A stretched axis takes its length from the area and has no side to lean to. The other keeps
    // its size and shares out the slack: in an area 180 wide, a node of 50 at scale 1 with side -1
    // has a slack of 130 and sits at -65, so its left edge is at -90, the area's own. The absolute
    // scale keeps a mirrored node's extent positive.
    node.anchor.side *= 1.f - node.anchor.stretch;
    node.size = node.size * (1.f - node.anchor.stretch) + area.size() * node.anchor.stretch;
    const Vec2 slack = area.size() - node.size * glm::abs(Vec2(node.scale));
    node.position = Vec3(area.centre() + node.anchor.side * slack / 2.f, 0) + offset;
}

void ObjectBuilder::add_component(const Element& element, std::string_view type_name, Attributes attributes,
                                  Node& owner) {
    const ComponentType& type = ComponentType::named(type_name);
    // The component is attached at once, so that other objects can find it, but its attributes
    // wait for `set_fields`. The queue holds a bare pointer, so the component must live until
    // then.
    unset_.push_back({element, &type, &Component::attach(type.create(), owner), std::move(attributes)});
}

void ObjectBuilder::set_fields() {
    for (Unset& unset : unset_) {
        unset.element.located([&] { set_fields(unset); });
    }
}

void ObjectBuilder::set_fields(Unset& unset) const {
    const Object owner = unset.component->object();
    for (const Field& field : unset.type->fields) {
        // A reference that the element does not mention is tied to the nearest object bearing the
        // field's name, if there is one. An attribute that is present, even an empty one, prevents
        // this.
        if (field.is_reference && !unset.attributes.contains(field.name) && find_nearest(owner, field.name)) {
            unset.attributes.emplace(field.name, field.name);
        }
    }
    for (const auto& [name, text] : unset.attributes) {
        unset.type->field(name).set(*unset.component, {text, owner, at_hand_, in_scene_});
    }
}

} // namespace engine
