/*
 * Shows short-lived texts in the 3D world and spawns them where the pointer hits a collider. On a
 * press, `Spawner` casts a ray from the camera in use, takes the nearest sphere and instantiates
 * the chosen template there. Each `FloatingText` then fades, faces the camera and removes itself
 * by game time.
 */
#include "engine/space/floating_text.h"

#include <glm/geometric.hpp>

#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "engine/space/camera.h"
#include "engine/space/projectile.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

/// The way from the camera in use through a point of the canvas.
Vec3 ray_through(const Camera& camera, Vec2 point) {
    const Vec2 visible = world().visible_size();
    // At 4:3 the factor below is 16/9 / (4/3) = 1.33, which widens the vertical view by a third
    // and keeps the horizontal one as at 16:9.
    const float aspect = visible.x / visible.y;
    // The field of view holds at 16:9; a narrower window sees more above and below.
    const float up = std::tan(glm::radians(camera.field_of_view) / 2) * std::max(1.f, 16.f / 9 / aspect);
    const Quat turn = camera.object().rotation();
    // Measured from the centre, so the edges are at -1 and 1: on a canvas 1920 wide, x = 960 gives
    // 1.
    const Vec2 share = point / (visible / 2.f);
    return glm::normalize(turn * Vec3(share.x * up * aspect, share.y * up, 1));
}

/// The nearest collider on the way, within `reach`.
std::optional<Vec3> first_hit(Vec3 from, Vec3 way, float reach) {
    std::optional<Vec3> nearest;
    float best = reach;
    for (const Collider* collider : Collider::shown()) {
        const Vec3 apart = from - collider->centre();
        // Solves t² + 2bt + c = 0 for the sphere, which relies on `way` having length 1. A centre
        // 10 ahead with radius 2 gives b = -10, c = 96, a discriminant of 4 and a distance of 8.
        const float b = glm::dot(apart, way),
                    c = glm::dot(apart, apart) - collider->radius * collider->radius;
        const float discriminant = b * b - c;
        if (discriminant < 0) {
            continue;
        }
        const float distance = -b - std::sqrt(discriminant);
        // The nearer crossing is negative when the ray starts inside the sphere, so that collider
        // is passed over.
        if (distance >= 0 && distance <= best) {
            best = distance;
            nearest = from + way * distance;
        }
    }
    return nearest;
}

} // namespace

void FloatingText::SetText(std::string text) {
    if (textMesh) {
        textMesh->text = std::move(text);
    }
}

void FloatingText::on_create() {
    if (!textMesh) {
        textMesh = object().find_component<Text>();
    }
}

void FloatingText::on_start() {
    timeTemp = world().time.game;
    object().destroy_after(LifeTime);
}

void FloatingText::on_late_frame() {
    const double now = world().time.game;
    if (FadeEnd && now >= timeTemp + LifeTime - 1) {
        // With a start at 10 and a `LifeTime` of 3 the fade begins at 12, and at 12.5 alpha is
        // 0.5.
        alpha = static_cast<float>(timeTemp + LifeTime - now);
    }
    if (textMesh) {
        textMesh->color = TextColor.with_alpha(alpha);
    }
    if (const Ref<Camera> camera = Camera::active(); camera && !camera->flat) {
        object().set_scale(Vec3(1));
        const Vec3 away = object().position() - camera->object().position();
        // A text exactly at the camera has no direction to face and keeps its rotation.
        if (glm::length(away) > 0) {
            object().set_rotation(look_rotation(away));
        }
    }
}

void Spawner::on_frame() {
    if (label && index >= 0 && index < static_cast<int>(TextFloat.size())) {
        label->text = "Floating Text : " + TextFloat[index].name();
    }
    const Ref<Camera> camera = Camera::active();
    if (!world().pointer().pressed || !camera || camera->flat) {
        return;
    }
    const Vec3 from = camera->object().position();
    const std::optional<Vec3> hit = first_hit(from, ray_through(*camera, world().pointer().position), reach);
    // The index is checked again because `choose` accepts any number.
    if (!hit || index < 0 || index >= static_cast<int>(TextFloat.size())) {
        return;
    }
    const Object made = TextFloat[index].instantiate(object(), *hit);
    made.set_rotation(Quat(1, 0, 0, 0));
    made.destroy_after(LifeTime);
    if (const Ref<FloatingText> floating = made.find_component<FloatingText>()) {
        floating->SetText("+" + std::to_string(world().random_int(5, 99)));
    }
}

ENGINE_COMPONENT(FloatingText, textMesh, LifeTime, FadeEnd, TextColor, alpha, SetText);
ENGINE_COMPONENT(Spawner, TextFloat, index, LifeTime, reach, label, choose);

} // namespace engine
