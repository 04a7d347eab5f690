#include "client/battle/presentation/framing.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace client {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float figure_radius = 200;
/// A crowd is seen more steeply, which keeps its rows apart.
constexpr float duel_pitch = 31, crowd_pitch = 44;
/// Keeps the camera above the tallest figure.
constexpr float least_distance = 2400;
/// The part of the picture in which the action takes place.
constexpr engine::Rect safe_area{{-0.8f, -0.62f}, {0.8f, 0.92f}};

/// From one heading to another by the shorter way.
float turn(float from, float to) {
    return std::remainder(to - from, 360.f);
}

/// What the subjects cover of the picture.
engine::Rect extent(std::span<const Pillar> subjects, const CameraPose& pose) {
    const Vec3 sideways = pose.rotation() * Vec3(1.5f * figure_radius, 0, 0);
    engine::Rect area{Vec2(1e9f), Vec2(-1e9f)};
    for (const Pillar& subject : subjects) {
        for (const Vec3 corner : {-sideways, sideways}) {
            for (const float height : {-figure_radius / 2, subject.height}) {
                const Vec2 point = pose.project(subject.foot + corner + Vec3(0, height, 0));
                area = {glm::min(area.min, point), glm::max(area.max, point)};
            }
        }
    }
    return area;
}

/// Half the picture's width and height at a distance of 1.
Vec2 lens() {
    return Vec2(16.f / 9, 1) * std::tan(glm::radians(CameraPose::field_of_view) / 2);
}

} // namespace

Vec3 CameraPose::position() const {
    return aim - rotation() * Vec3(0, 0, distance);
}

Vec2 CameraPose::project(Vec3 point) const {
    const Vec3 seen = glm::inverse(rotation()) * (point - position());
    return Vec2(seen) / (std::max(seen.z, 1.f) * lens());
}

bool ScreenBox::overlaps(const ScreenBox& other) const {
    const Vec2 apart = glm::abs(middle - other.middle);
    return apart.x < half.x + other.half.x && apart.y < half.y + other.half.y;
}

ScreenBox screen_box(const CameraPose& pose, Vec3 centre, Vec2 size) {
    const Vec2 middle = pose.project(centre);
    const Quat turn = pose.rotation();
    return {middle, glm::abs(Vec2(pose.project(centre + turn * Vec3(size.x / 2, 0, 0)).x - middle.x,
                                  pose.project(centre + turn * Vec3(0, size.y / 2, 0)).y - middle.y))};
}

Vec3 clear_place(const CameraPose& pose, Vec3 centre, Vec2 size, std::span<const ScreenBox> taken) {
    const Quat turn = pose.rotation();
    std::vector<Vec2> shifts;
    for (int across = -4; across <= 4; ++across) {
        for (int up = -2; up <= 6; ++up) {
            shifts.emplace_back(across * 0.55f, up * 1.1f);
        }
    }
    // Going up costs least, since a popup rises anyway; going down costs most.
    const auto cost = [](Vec2 shift) {
        return std::abs(shift.x) + (shift.y < 0 ? -2 * shift.y : 0.6f * shift.y);
    };
    std::ranges::stable_sort(shifts, {}, cost);
    for (const Vec2 shift : shifts) {
        const Vec3 place = centre + turn * Vec3(shift * size, 0);
        const ScreenBox box = screen_box(pose, place, size);
        const Vec2 reach = glm::abs(box.middle) + box.half;
        if (std::max(reach.x, reach.y) <= 1 &&
            std::ranges::none_of(taken, [&](const ScreenBox& other) { return box.overlaps(other); })) {
            return place;
        }
    }
    return centre;
}

CameraPose blend(const CameraPose& from, const CameraPose& to, float t) {
    return {glm::mix(from.aim, to.aim, t), from.yaw + turn(from.yaw, to.yaw) * t,
            glm::mix(from.pitch, to.pitch, t), glm::mix(from.distance, to.distance, t)};
}

CameraPose fit_view(std::span<const Pillar> subjects, float yaw, float pitch) {
    // From far away it closes in, each step centring and fitting what the last one saw.
    CameraPose pose{subjects.front().foot, yaw, pitch, 14000};
    for (int step = 0; step < 10; ++step) {
        const engine::Rect seen = extent(subjects, pose);
        const Vec2 off_centre = seen.centre() - safe_area.centre(), fill = seen.size() / safe_area.size();
        pose.aim += pose.rotation() * Vec3(0.7f * off_centre * lens() * pose.distance, 0);
        pose.distance = std::max(least_distance, pose.distance * std::sqrt(std::max(fill.x, fill.y)));
    }
    return pose;
}

bool hides(const Pillar& obstacle, const Pillar& subject, Vec3 eye) {
    const Vec3 start = subject.foot + Vec3(0, 130, 0), sight = eye - start, offset = obstacle.foot - start;
    const Vec2 level(sight.x, sight.z), beside(offset.x, offset.z);
    const float along = glm::dot(beside, level) / glm::dot(level, level);
    return along > 0 && along < 1 && glm::distance(beside, level * along) < 1.35f * figure_radius &&
           sight.y * along < offset.y + obstacle.height;
}

CameraPose get_best_camera_for_view(std::span<const Pillar> subjects, std::span<const Pillar> obstacles,
                                    float present_yaw) {
    CameraPose best;
    float least_cost = std::numeric_limits<float>::max();
    // Never quite along a row, a column or a diagonal, where figures line up.
    for (float yaw = 22.5f; yaw < 360; yaw += 45) {
        const CameraPose pose = fit_view(subjects, yaw, subjects.size() > 3 ? crowd_pitch : duel_pitch);
        const Vec3 eye = pose.position();
        float cost = std::abs(turn(present_yaw, yaw)) / 60 + pose.distance / 900;
        for (const Pillar& subject : subjects) {
            const auto in_the_way = [&](const Pillar& other) { return hides(other, subject, eye); };
            // A bystander can be faded, which another subject cannot.
            cost += static_cast<float>(std::ranges::count_if(obstacles, in_the_way) +
                                       4 * std::ranges::count_if(subjects, in_the_way));
        }
        if (cost < least_cost) {
            least_cost = cost;
            best = pose;
        }
    }
    return best;
}

} // namespace client
