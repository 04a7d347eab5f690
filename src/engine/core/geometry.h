#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat no_rotation{1, 0, 0, 0};

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Rect everything() { return around({0, 0}, Vec2(2e9f)); }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const;
    Rect intersection(const Rect& other) const;
    /// The upright rectangle round this one's transformed corners.
    Rect transformed(const Mat4& transform) const;

    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::rgb(0xFFC23C)`
    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
    }

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color mix(const Color& from, const Color& to, float t);

/// Space is left-handed: x right, y up, z ahead. Degrees of pitch (positive looks down), yaw and roll.
Quat from_euler(Vec3 degrees);
Vec3 to_euler(const Quat& rotation);

/// Turns z towards `direction` without rolling.
Quat look_rotation(Vec3 direction);

/// Normalised linear interpolation along the shorter way.
Quat mix(const Quat& from, const Quat& to, float t);

/// A step of at most `distance` that never overshoots.
Vec3 move_towards(Vec3 from, Vec3 to, float distance);

Mat4 compose(Vec3 position, const Quat& rotation, Vec3 scale);

} // namespace engine
