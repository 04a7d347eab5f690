/*
 * Registers each camera while it exists, picks the one in use and hands its pose to the frame, and
 * turns billboards to match it.
 */
#include "engine/space/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component_type.h"

namespace engine {

namespace {

/// Oldest first.
std::vector<Camera*> cameras;

} // namespace

Camera::Camera() {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

Ref<Camera> Camera::active() {
    Camera* best = nullptr;
    for (Camera* camera : cameras) {
        // Taking equals as well lets the later camera win: with priorities 1, 2 and 2 the third is
        // chosen.
        if (camera->alive() && camera->object().shown() && (!best || camera->priority >= best->priority)) {
            best = camera;
        }
    }
    return best ? Ref<Camera>(*best) : Ref<Camera>();
}

void Camera::draw(Frame& frame, const Placement& placement) {
    if (flat || active().get() != this) {
        return;
    }
    // From the placement, so that animations move it too, and without its scale.
    const Vec3 ahead = glm::normalize(Vec3(placement.transform[2]));
    // The second cross product below derives the up axis anew, so the three axes are at right
    // angles even if the placement is skewed.
    const Vec3 right = glm::normalize(glm::cross(Vec3(placement.transform[1]), ahead));
    frame.set_camera(placement.transform[3],
                     glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)), *this);
}

void Billboard::on_late_frame() {
    if (const Ref<Camera> camera = cam ? cam : Camera::active()) {
        const Quat rotation = camera->object().rotation();
        // Keeping only the y angle leaves the object standing when the camera tilts up or down.
        object().set_rotation(upright ? from_euler({0, to_euler(rotation).y, 0}) : rotation);
    }
}

ENGINE_COMPONENT(Camera, priority, flat, field_of_view, near_plane, far_plane, background, sky,
                 light_direction, light, ambient);
ENGINE_COMPONENT(Billboard, cam, upright);

} // namespace engine
