#include "client/battle/presentation/camera_rig.h"

#include "client/battle/presentation/window_shape.h"
#include "engine/animation/clips.h"
#include "engine/space/camera.h"

namespace client {

CameraPose Tavrinel_CameraHandler::top_view(Side side) {
    // Nearer in a tall window, so that the board fills it as the flat one does.
    return {.aim = {1750, 0, 1750},
            .yaw = side == Side::Player ? 0.f : 180.f,
            .pitch = 42,
            .distance = 7000 / Battle_WindowShape::board_growth()};
}

CameraPose Tavrinel_CameraHandler::view_of(const std::vector<Pillar>& subjects) const {
    return get_best_camera_for_view(subjects, sibling<StageBoard>().bystanders(), pose_.yaw);
}

void Tavrinel_CameraHandler::place(const CameraPose& pose) {
    pose_ = pose;
    StageCamera.set_position(pose.position());
    StageCamera.set_rotation(pose.rotation());
    // The light comes over the left shoulder, so that no view is against it.
    StageCamera.get<Camera>().light_direction = from_euler({0, pose.yaw, 0}) * Vec3(0.7f, -1, 0.4f);
}

void Tavrinel_CameraHandler::set_Camera(const CameraPose& pose) {
    flight_.stop();
    place(pose);
    StageCamera.get<Camera>().field_of_view = CameraPose::field_of_view;
    StageCamera.show();
}

Running Tavrinel_CameraHandler::fly_to(const CameraPose& pose, float seconds) {
    flight_.stop();
    return flight_ = run(fly(pose_, pose, seconds));
}

Routine Tavrinel_CameraHandler::fly(CameraPose from, CameraPose to, float seconds) {
    co_await tween(seconds, [&](float t) { place(blend(from, to, eased(Ease::smooth, t))); });
}

void Tavrinel_CameraHandler::set_View2D() {
    flight_.stop();
    StageCamera.hide();
}

ENGINE_COMPONENT(Tavrinel_CameraHandler, StageCamera);

} // namespace client
