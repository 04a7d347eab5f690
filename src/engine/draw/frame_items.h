/*
 * Holds the contents of a frame as plain values with equality, so that two frames can be compared
 * item by item.
 */
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/draw/frame.h"
#include "engine/draw/space.h"

namespace engine {

struct TextItem {
    std::shared_ptr<const TextLayout> layout;
    Color color;
    size_t characters = 0;

    // Layouts compare by pointer, so the same words laid out anew count as a change.
    bool operator==(const TextItem&) const = default;
};

/// A quad, a text or sprites, and where it goes.
struct FlatItem {
    Placement placement;
    std::variant<Quad, TextItem, Sprites> content;

    bool operator==(const FlatItem&) const = default;
};

struct MeshItem {
    Placement placement;
    std::shared_ptr<const MeshData> mesh;
    Material material;

    bool operator==(const MeshItem&) const = default;
};

// The viewpoint is the base, so it comes first in the braces of an initializer.
struct CameraItem : Viewpoint {
    Vec3 position{0};
    Quat rotation = no_rotation;

    bool operator==(const CameraItem&) const = default;
};

struct Frame::Items {
    Vec2 visible{1};
    /// When the frame was made, in seconds.
    double time = 0;
    std::vector<FlatItem> canvas;
    std::vector<FlatItem> space;
    std::vector<MeshItem> meshes;
    std::optional<CameraItem> camera;
};

} // namespace engine
