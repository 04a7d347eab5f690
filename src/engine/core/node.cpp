/*
 * Maintains the tree of nodes and copies parts of it. Parents own their children, while a child
 * points back with a plain pointer that `adopt` and `detach` keep in step with the list. Changes
 * of size and visibility run downwards and stop at a node that they leave as it was.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/component_type.h"

namespace engine {

namespace {

/// Copies a subtree in two passes, because a reference may point to an object that is copied later.
class Cloner {
public:
    void copy_tree(Node& from, Node& to) {
        // Assigns the `NodeValues` part alone, so the copy keeps its own links and starts hidden
        // and without a pose.
        static_cast<NodeValues&>(to) = from;
        copies_[&from] = &to;
        for (const auto& component : from.components) {
            const ComponentType* type = ComponentType::of(*component);
            if (type && component->alive()) {
                components_.push_back({type, component.get(), &Component::attach(type->create(), to)});
            }
        }
        for (const auto& child : from.children) {
            if (!child->doomed) {
                copy_tree(*child, to.add_child());
            }
        }
    }

    void copy_fields() const {
        // A reference into the copied tree moves to the copy; an empty one, or one to an object
        // outside, stays as it is.
        const Counterpart counterpart = [this](const Object& object) {
            const auto copy = object ? copies_.find(&object.node()) : copies_.end();
            return copy == copies_.end() ? object : Object(copy->second);
        };
        for (const auto& [type, from, to] : components_) {
            for (const Field& field : type->fields) {
                field.copy(*from, *to, counterpart);
            }
        }
    }

private:
    struct Pair {
        const ComponentType* type;
        const Component* from;
        Component* to;
    };

    std::unordered_map<const Node*, Node*> copies_;
    std::vector<Pair> components_;
};

} // namespace

Node& Node::add_child() {
    adopt(std::make_shared<Node>());
    return *children.back();
}

void Node::adopt(std::shared_ptr<Node> child) {
    // The child must have left any former parent, whose list is not touched here.
    child->parent = this;
    children.push_back(std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    // Holds the node while the parent's list lets go of it, which could otherwise destroy it in
    // the middle of this method.
    auto self = shared_from_this();
    if (parent) {
        std::erase(parent->children, self);
    }
    parent = nullptr;
    return self;
}

void Node::resize(Vec2 new_size) {
    const Vec2 growth = new_size - size;
    size = new_size;
    if (growth != Vec2(0)) {
        for (const auto& child : children) {
            child->follow_parent(growth);
        }
    }
}

void Node::follow_parent(Vec2 growth) {
    // When the parent grows by 100, side 1 moves the node by 50, as far as the parent's right or
    // top edge moves from its middle; stretch 1 adds the whole 100 to the size.
    position += Vec3(anchor.side * growth / 2.f, 0);
    resize(size + anchor.stretch * growth);
}

void Node::update_shown() {
    const bool now = active && parent && parent->shown;
    // Children depend on this node only through `shown`, so an unchanged value ends the walk.
    if (now == shown) {
        return;
    }
    shown = now;
    // By index: a component may add to either list.
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->on_shown(now);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->update_shown();
    }
}

Mat4 Node::posed_transform() const {
    // A mirrored figure lunges and falls the other way too.
    const float side = scale.x < 0 ? -1 : 1;
    const Vec3 offset = pose.offset * Vec3(side, 1, 1);
    // Mirroring x reverses turns about y and z but not about x: a roll of 30 becomes -30, while
    // pitch stays.
    const Vec3 degrees = pose.degrees * Vec3(1, side, side);
    return compose(position + rotation * offset,
                   degrees == Vec3(0) ? rotation : rotation * from_euler(degrees),
                   scale * pose.scale * look.scale);
}

void Node::inherit_from(const Node& place) {
    for (const Node* ancestor = &place; ancestor; ancestor = ancestor->parent) {
        in_3d |= ancestor->in_3d;
        // The nearest layer wins, and 0 counts as set: none here, 3 on `place` and 5 above it give
        // 3.
        layer = layer ? layer : ancestor->layer;
    }
}

std::shared_ptr<Node> clone(Node& original) {
    auto copy = std::make_shared<Node>();
    Cloner cloner;
    cloner.copy_tree(original, *copy);
    cloner.copy_fields();
    return copy;
}

} // namespace engine
