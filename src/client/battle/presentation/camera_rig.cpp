#include "client/battle/presentation/camera_rig.h"

#include <glm/common.hpp>

#include "engine/animation/clips.h"

namespace client {

namespace {

constexpr float square_width = 500;
constexpr Vec3 board_centre(1750, 0, 1750);

/// The direction in which a side looks across the board.
Vec3 ahead_of(Side side) {
    return Vec3(0, 0, rules::forward(side));
}

Tavrinel_CameraHandler::Pose looking_at(Vec3 point, Vec3 from) {
    return {from, look_rotation(point - from)};
}

} // namespace

Vec3 stage_position(Square square) {
    return Vec3(square.x - 1, 0, square.y - 1) * square_width;
}

Tavrinel_CameraHandler::Pose Tavrinel_CameraHandler::top_view(Side side) {
    return looking_at(board_centre - ahead_of(side) * 200.f,
                      board_centre - ahead_of(side) * 4300.f + Vec3(0, 4500, 0));
}

Tavrinel_CameraHandler::Pose Tavrinel_CameraHandler::view_of(const std::vector<Vec3>& places, Side side) {
    Vec3 low = places.front(), high = low;
    for (const Vec3& place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const Vec3 middle = (low + high) / 2.f;
    const Vec3 line = places.size() > 1 ? places[1] - places[0] : Vec3(0);
    const Vec3 along = line == Vec3(0) ? ahead_of(side) : glm::normalize(line);

    // Of the two sides of the line it takes the one towards the board's middle, where fewer figures stand.
    Vec3 across(along.z, 0, -along.x);
    across *= glm::dot(across, board_centre - middle) < 0 ? -1 : 1;
    const float distance = 2000 + 0.58f * glm::distance(low, high);
    const Vec3 backwards = glm::normalize(across - along * 0.45f);
    return looking_at(middle + Vec3(0, 360, 0), middle + (backwards + Vec3(0, 0.85f, 0)) * distance);
}

void Tavrinel_CameraHandler::set_Camera(const Pose& pose) const {
    StageCamera.set_position(pose.position);
    StageCamera.set_rotation(pose.rotation);
    StageCamera.show();
}

Routine Tavrinel_CameraHandler::fly_to(Pose pose, float seconds, Side side) const {
    const Pose start = is_on() ? Pose{StageCamera.position(), StageCamera.rotation()} : top_view(side);
    // It keeps looking at the board on the way, which blending the two rotations would not.
    const auto aim = [](const Pose& from) {
        const Vec3 view = from.rotation * Vec3(0, 0, 1);
        return from.position - view * (from.position.y / view.y);
    };
    co_await tween(seconds, [&](float progress) {
        const float t = eased(Ease::smooth, progress);
        set_Camera(
            looking_at(glm::mix(aim(start), aim(pose), t), glm::mix(start.position, pose.position, t)));
    });
}

ENGINE_COMPONENT(Tavrinel_CameraHandler, StageCamera);

} // namespace client
