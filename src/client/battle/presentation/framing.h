#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace client {

/// Something upright on the 3D board, as the camera has to reckon with it.
struct Pillar {
    engine::Vec3 foot{0};
    float height = 0;
};

/// A camera's place, given by what it looks at. Blending two therefore swings round the action and never
/// cuts through it. Angles are in degrees.
struct CameraPose {
    static constexpr float field_of_view = 36;

    engine::Vec3 aim{0};
    float yaw = 0, pitch = 0, distance = 0;

    engine::Quat rotation() const { return engine::from_euler({pitch, yaw, 0}); }
    engine::Vec3 position() const;
    /// Where a point appears in a 16:9 picture, whose edges are at -1 and 1.
    engine::Vec2 project(engine::Vec3 point) const;
};

CameraPose blend(const CameraPose& from, const CameraPose& to, float t);

/// Where a picture that faces the camera appears, in the units of `CameraPose::project`.
struct ScreenBox {
    engine::Vec2 middle{0}, half{0};

    bool overlaps(const ScreenBox& other) const;
};

ScreenBox screen_box(const CameraPose& pose, engine::Vec3 centre, engine::Vec2 size);

/// The place nearest to `centre`, preferably above it, at which a picture of `size` that faces the camera
/// covers none of the boxes `taken` and stays in the picture.
engine::Vec3 clear_place(const CameraPose& pose, engine::Vec3 centre, engine::Vec2 size,
                         std::span<const ScreenBox> taken);

/// The nearest pose from that direction that shows all subjects whole and above the cartoon box.
CameraPose fit_view(std::span<const Pillar> subjects, float yaw, float pitch);

/// Whether the obstacle covers more of the subject than its foot.
bool hides(const Pillar& obstacle, const Pillar& subject, engine::Vec3 eye);

/// Frames the subjects from the side on which least stands in the way, turning no further than it must.
CameraPose get_best_camera_for_view(std::span<const Pillar> subjects, std::span<const Pillar> obstacles,
                                    float present_yaw);

} // namespace client
