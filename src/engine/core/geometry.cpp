/*
 * Does the arithmetic for rectangles, colours and rotations without any shared state. Angles are
 * degrees outside and radians inside. `to_euler` and `look_rotation` rely on the turning order of
 * `from_euler`, so the three must change together.
 */
#include "engine/core/geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that do not meet give a min beyond the max, which `empty` reports: 0 to 2 with 5
    // to 6 gives 5 to 2.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::transformed(const Mat4& transform) const {
    const Vec2 middle = transform * glm::vec4(centre(), 0, 1);
    // A 4 by 2 rectangle turned by 90 degrees comes out as 2 by 4.
    return around(middle, glm::abs(Vec2(transform[0])) * size().x + glm::abs(Vec2(transform[1])) * size().y);
}

Color mix(const Color& from, const Color& to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
            glm::mix(from.a, to.a, t)};
}

Quat from_euler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 to_euler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll turn about one axis, so roll becomes 0 and yaw
    // takes both: pitch 90, yaw 30 and roll 10 return yaw 20.
    if (std::abs(axes[2].y) > 0.999999f) {
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    }
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat look_rotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return from_euler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Quat mix(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Vec3 move_towards(Vec3 from, Vec3 to, float distance) {
    const float remaining = glm::distance(from, to);
    // Equal points return `to` before the division by 0.
    return remaining <= distance ? to : from + (to - from) * (distance / remaining);
}

Mat4 compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
            glm::vec4(position, 1)};
}

} // namespace engine
