/*
 * Converts poses between an object's own space and the world by walking the chain of parents.
 * Going out, each level scales, rotates and then shifts the point; going in, the levels are undone
 * from the root down. Setters of world values express them in the parent's space and store only
 * the local result, so a moved parent carries its descendants along without any update.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

namespace {

Vec3 point_to_world(const Node* space, Vec3 point) {
    for (; space; space = space->parent) {
        // With position (10, 0, 0), scale 2 and no rotation, the point (1, 0, 0) becomes (12, 0,
        // 0).
        point = space->position + space->rotation * (space->scale * point);
    }
    return point;
}

/// An axis with a scale of 0 cannot be undone; distances along it are taken as they are.
Vec3 point_to_local(const Node* space, Vec3 point) {
    if (!space) {
        return point;
    }
    // The recursion undoes the ancestors first, then this level in reverse order: 12 - 10 = 2, and
    // 2 / 2 = 1. The conjugate is the inverse only of a unit quaternion, so stored rotations must
    // stay normalized.
    point = glm::conjugate(space->rotation) * (point_to_local(space->parent, point) - space->position);
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] /= space->scale[axis] == 0 ? 1 : space->scale[axis];
    }
    return point;
}

Quat world_rotation(const Node* node) {
    return node ? world_rotation(node->parent) * node->rotation : no_rotation;
}

Mat4 drawn_transform(const Node* node) {
    return node ? drawn_transform(node->parent) * node->posed_transform() : Mat4(1);
}

} // namespace

Vec3 Object::position() const {
    return to_world(Vec3(0));
}

void Object::set_position(Vec3 position) const {
    // Measured in the parent's space, since the node's own rotation and scale do not affect where
    // its centre lies.
    node().position = point_to_local(node().parent, position);
}

void Object::move_to(Vec2 target) const {
    set_position(Vec3(target, position().z));
}

Vec3 Object::local_position() const {
    return node().position;
}

void Object::set_local_position(Vec3 position) const {
    node().position = position;
}

Quat Object::rotation() const {
    return world_rotation(&node());
}

void Object::set_rotation(const Quat& rotation) const {
    // The world rotation is the parent's times the local one, so the parent's inverse has to be
    // applied from the left.
    node().rotation = glm::conjugate(world_rotation(node().parent)) * rotation;
}

Quat Object::local_rotation() const {
    return node().rotation;
}

void Object::set_local_rotation(const Quat& rotation) const {
    node().rotation = rotation;
}

void Object::look_at(Vec3 point) const {
    set_rotation(look_rotation(point - position()));
}

Vec3 Object::scale() const {
    return node().scale;
}

void Object::set_scale(Vec3 scale) const {
    node().scale = scale;
}

Vec3 Object::world_scale() const {
    Vec3 scale(1);
    for (const Node* space = &node(); space; space = space->parent) {
        scale *= space->scale;
    }
    return scale;
}

Vec3 Object::to_local(Vec3 world_point) const {
    return point_to_local(&node(), world_point);
}

Vec3 Object::to_world(Vec3 local_point) const {
    return point_to_world(&node(), local_point);
}

Vec2 Object::size() const {
    return node().size;
}

void Object::set_size(Vec2 size) const {
    node().resize(size);
}

Rect Object::bounds() const {
    // Built from posed_transform(), whereas position() and rotation() read the plain fields, so
    // the two can differ while an animation plays.
    return Rect::around({0, 0}, size()).transformed(drawn_transform(&node()));
}

} // namespace engine
