#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Component;

/// What an animation lays over an object's own transform. It changes what is drawn and hit, but not the
/// positions that the game's logic reads, so that code and animation never fight over one value.
struct Pose {
    Vec3 offset{0};
    Vec3 scale{1};
    Vec3 degrees{0};
    Color tint;
    /// Set by an animation whose state is `ambient`.
    bool ambient = false;
};

/// How a control shows its state, apart from any animation that it plays.
struct ControlLook {
    float scale = 1;
    Color tint;
};

/// How an object follows when its parent changes size.
struct Anchor {
    /// -1 keeps to the left or bottom edge, 0 to the middle, 1 to the right or top edge.
    Vec2 side{0};
    /// 1 along an axis on which it grows with the parent.
    Vec2 stretch{0};
};

/// All that a copy of an object takes over from it, besides components and children.
struct NodeValues {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{0};
    Quat rotation = no_rotation;
    Vec3 scale{1};
    Vec2 size{0};
    Anchor anchor;
    float alpha = 1;
    /// Inherited when empty.
    std::optional<int> layer;
    /// Holds for all descendants too.
    bool in_3d = false;
    bool target = false;
    /// Clips the descendants to the object's rectangle.
    bool mask = false;
    /// `backdrop="true"`: its motion and that of its descendants is ambient, drawn at a lower rate while
    /// nothing else changes.
    bool ambient = false;
};

/// The data behind an `Object`. Only the engine touches it.
struct Node : NodeValues, std::enable_shared_from_this<Node> {
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;
    Pose pose;
    ControlLook look;
    bool shown = false;
    bool doomed = false;
    bool kept = false;

    Node& add_child();
    void adopt(std::shared_ptr<Node> child);
    std::shared_ptr<Node> detach();

    void resize(Vec2 new_size);
    /// Keeps to its anchor when the parent has grown.
    void follow_parent(Vec2 growth);

    /// Brings `shown` up to date for the subtree and tells the components whose object changed.
    void update_shown();

    /// From the object's space into its parent's, with the pose.
    Mat4 posed_transform() const;

    /// Takes over what it has inherited so far, before it leaves its ancestors.
    void inherit_from(const Node& place);

    /// The first of the subtree, depth first, that `accept` takes. Doomed objects are passed over.
    template <class Predicate>
    Node* search(const Predicate& accept) {
        if (doomed) {
            return nullptr;
        }
        if (accept(*this)) {
            return this;
        }
        for (const auto& child : children) {
            if (Node* found = child->search(accept)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Like `search`, widening to the subtree of one ancestor after another. Each wider subtree passes over
    /// the narrower one that was searched in vain, which finds the same: a scene's build checks every
    /// handler's receiver, most of them far from it.
    template <class Predicate>
    Node* search_outwards(const Predicate& accept) {
        const Node* searched = nullptr;
        for (Node* scope = this; scope; searched = scope, scope = scope->parent) {
            if (scope->doomed) {
                continue;
            }
            if (accept(*scope)) {
                return scope;
            }
            for (const auto& child : scope->children) {
                if (child.get() != searched) {
                    if (Node* found = child->search(accept)) {
                        return found;
                    }
                }
            }
        }
        return nullptr;
    }
};

/// A deep copy that belongs to no world yet.
std::shared_ptr<Node> clone(Node& original);

} // namespace engine
