#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <memory>
#include <vector>

#include "engine/draw/frame.h"

namespace engine {

/// Triangles, wound so that the cross product of their first two sides points outwards.
struct MeshData {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        /// A colour of the mesh's own.
        glm::u8vec4 color;
        /// Shares of the material's colour and accent, and how much it shines by itself.
        glm::u8vec4 shares;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// A sphere round all vertices.
    Vec3 centre{0};
    float radius = 0;
};

/// How a mesh takes the light.
struct Material {
    Color color;
    /// For the parts of the mesh that ask for a second colour.
    Color accent;
    Picture picture;
    /// The strength of the highlight.
    float gloss = 0.35f;
    /// Light along the contour; its opacity is its strength.
    Color rim{0.6f, 0.75f, 1, 0.35f};
    /// 1 shows the colours as they are, whatever the light.
    float glow = 0;
    Blend blend = Blend::normal;

    bool operator==(const Material&) const = default;
};

/// What a camera sees of 3D space, and how that is lit.
struct Viewpoint {
    /// Degrees from the bottom to the top of a 16:9 window. A narrower window sees more above and below.
    float field_of_view = 60;
    float near_plane = 20, far_plane = 100000;
    Color background = Color::rgb(0x0E1033);
    /// Fills the view and slides as the camera turns.
    Picture sky;
    /// The way in which the light travels.
    Vec3 light_direction{0.45f, -1, 0.35f};
    Color light = Color::rgb(0x9C9480);
    Color ambient = Color::rgb(0x73789E);

    bool operator==(const Viewpoint&) const = default;
};

/// Many small pictures that each turn to the viewer in their own way.
struct Sprites {
    enum class Facing { camera, upright, ground };

    struct Sprite {
        /// In the world, not in the object's space.
        Vec3 position{0};
        Vec2 size{0};
        float radians = 0;
        /// When there is one, the picture's top points along it and the picture is longer by as much.
        Vec3 streak{0};
        Color color;

        bool operator==(const Sprite&) const = default;
    };

    Picture picture;
    Blend blend = Blend::normal;
    Facing facing = Facing::camera;
    std::vector<Sprite> all;

    bool operator==(const Sprites&) const = default;
};

} // namespace engine
