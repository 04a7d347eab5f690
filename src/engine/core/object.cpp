/*
 * Implements the weak handle through which callers read and change the scene tree. Methods reach
 * their node through node(), which locks the weak pointer and throws when the object is gone. An
 * empty parent handle stands for the world's root, and node_or_root() and parent() translate
 * between the two. Creating and copying link the new node into the tree and then pass it to
 * World::enter, while destroying only marks it and leaves the unlinking to World::reap.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// A handle that is empty and one whose object is gone both select the world's root.
Node& node_or_root(const Object& object) {
    return object ? object.node() : world().root();
}

} // namespace

void raise_missing_component(const std::type_info& type, const Node* on) {
    // __cxa_demangle allocates its result with malloc, so the pointer has to release it with
    // std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    if (on) {
        throw Error("\"{}\" has no {}", on->name, name.get());
    }
    throw Error("use of a {} that is unset or gone", name.get());
}

Object::Object(Node* node) : node_(node ? node->weak_from_this() : std::weak_ptr<Node>()) {}

Object Object::create(std::string name, const Object& parent) {
    auto node = std::make_shared<Node>();
    node->name = std::move(name);
    // The returned handle is weak, so this adoption is what keeps the node alive after the
    // function returns.
    node_or_root(parent).adopt(node);
    world().enter(*node);
    return Object(node.get());
}

Object::operator bool() const {
    return !node_.expired();
}

// Compares the locked nodes, so two handles that are empty or whose objects are gone count as
// equal.
bool Object::operator==(const Object& other) const {
    return node_.lock() == other.node_.lock();
}

Node& Object::node() const {
    // The shared pointer from lock() dies at the end of this statement. The returned reference
    // therefore keeps nothing alive and is valid only while the tree, or someone else, owns the
    // node.
    Node* node = node_.lock().get();
    if (!node) {
        throw Error("use of an object that is unset or gone");
    }
    return *node;
}

const std::string& Object::name() const {
    return node().name;
}

void Object::set_name(std::string name) const {
    node().name = std::move(name);
}

const std::string& Object::tag() const {
    return node().tag;
}

std::string Object::path() const {
    // Recurses until parent() is empty, so c below b below a gives "a/b/c".
    return parent() ? parent().path() + "/" + name() : name();
}

bool Object::active() const {
    return node().active;
}

bool Object::shown() const {
    return node().shown;
}

void Object::set_active(bool active) const {
    node().active = active;
    // The shown flag is stored, not worked out when it is read, so it has to be refreshed after
    // each change of active.
    node().update_shown();
}

Object Object::parent() const {
    Node* parent = node().parent;
    // Hides the world's own root: a root of the scene reports an empty parent, which is also what
    // ends the recursion in path().
    return Object(parent == &world().root() ? nullptr : parent);
}

std::vector<Object> Object::children() const {
    std::vector<Object> children;
    for (const auto& child : node().children) {
        // A doomed child stays in the tree until World::reap, so it has to be skipped here.
        if (!child->doomed) {
            children.emplace_back(child.get());
        }
    }
    return children;
}

Object Object::find(std::string_view name) const {
    return Object(node().search([name](const Node& node) { return node.name == name; }));
}

Object Object::operator[](std::string_view name) const {
    Object found = find(name);
    if (!found) {
        throw Error("no object \"{}\" in \"{}\"", name, path());
    }
    return found;
}

std::vector<Object> Object::find_tagged(std::string_view tag) const {
    std::vector<Object> tagged;
    node().search([&](Node& node) {
        if (node.tag == tag) {
            tagged.emplace_back(&node);
        }
        // Refusing every node keeps the search going, so the predicate collects all matches and
        // not just the first.
        return false;
    });
    return tagged;
}

void Object::set_parent(const Object& parent, Keep keep) const {
    Node& self = node();
    Node& new_parent = node_or_root(parent);
    // The walk begins at the new parent itself, so an object cannot become its own parent either.
    // A cycle would leave every later walk up the parents without an end, hence the check before
    // anything is changed.
    for (const Node* ancestor = &new_parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == &self) {
            throw Error("\"{}\" cannot become its own descendant", self.name);
        }
    }
    // The world pose depends on the old ancestors, so it must be read before the node is moved.
    const Vec3 old_position = position();
    const Quat old_rotation = rotation();
    const Vec3 old_scale = world_scale();
    if (!parent) {
        self.inherit_from(self);
    }
    new_parent.adopt(self.detach());
    if (keep == Keep::world_pose) {
        set_position(old_position);
        set_rotation(old_rotation);
        // A world scale is the product of the scales up to the root, so the local one is the old
        // world scale divided by that of the new parent: 2 below a parent of 4 becomes 0.5. Where
        // the parent's scale is 0 there is no quotient, and the axis keeps its local scale.
        const Vec3 inherited = Object(&new_parent).world_scale();
        for (int axis = 0; axis < 3; ++axis) {
            self.scale[axis] = inherited[axis] == 0 ? self.scale[axis] : old_scale[axis] / inherited[axis];
        }
    }
    self.update_shown();
}

void Object::bring_to_front() const {
    Node* parent = node().parent;
    parent->adopt(node().detach());
}

Object Object::copy(const Object& parent) const {
    const auto copy = clone(node());
    if (!parent) {
        copy->inherit_from(node());
    }
    node_or_root(parent).adopt(copy);
    // Comes after the adoption because entering works out what is shown from the ancestors and
    // runs on_create, which should find the copy in its place.
    world().enter(*copy);
    return Object(copy.get());
}

Object Object::copy(const Object& parent, Vec3 world_position) const {
    const Object made = copy(parent);
    // The components' on_create has already run in copy() and saw the original's local pose;
    // on_start comes later and sees this position.
    made.set_position(world_position);
    return made;
}

void Object::destroy() const {
    if (*this) {
        world().doom(node());
    }
}

void Object::destroy_after(float seconds) const {
    if (*this) {
        world().doom_after(*this, seconds);
    }
}

void Object::destroy_children() const {
    for (const Object& child : children()) {
        child.destroy();
    }
}

void Object::keep_across_scenes() const {
    node().kept = true;
}

void Object::set_alpha(float alpha) const {
    node().alpha = alpha;
}

void Object::set_layer(int layer) const {
    node().layer = layer;
}

void Object::set_target(bool target) const {
    node().target = target;
}

Component& Object::add(std::shared_ptr<Component> component) const {
    Component& added = Component::attach(std::move(component), node());
    world().enter(added);
    return added;
}

std::span<const std::shared_ptr<Component>> Object::components() const {
    return node().components;
}

const std::string& Object::text() const {
    return get<Text>().text;
}

void Object::set_text(std::string text) const {
    get<Text>().text = std::move(text);
}

void Object::set_picture(const Picture& picture) const {
    get<Image>().picture = picture;
}

void Object::set_color(Color color) const {
    // get() matches with dynamic_cast, so asking for the base type finds the first component
    // derived from it.
    get<Graphic>().color = color;
}

void Object::trigger(std::string_view name) const {
    get<Animator>().trigger(name);
}

} // namespace engine
