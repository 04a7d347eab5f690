#include "engine/space/projectile.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "engine/space/particle_emitter.h"

namespace engine {

namespace {

std::vector<Collider*> colliders;

/// Where the way from `from` to `to` first comes within `reach` of `centre`, as a share of the way.
std::optional<float> first_touch(Vec3 from, Vec3 to, Vec3 centre, float reach) {
    const Vec3 way = to - from, apart = from - centre;
    const float a = glm::dot(way, way), b = glm::dot(apart, way), c = glm::dot(apart, apart) - reach * reach;
    if (c <= 0) {
        return 0.f;
    }
    if (a == 0 || b >= 0) {
        return std::nullopt;
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float share = (-b - std::sqrt(discriminant)) / a;
    return share <= 1 ? std::optional(share) : std::nullopt;
}

} // namespace

Collider::Collider() {
    colliders.push_back(this);
}

Collider::~Collider() {
    std::erase(colliders, this);
}

std::vector<Collider*> Collider::shown() {
    std::vector<Collider*> found;
    std::ranges::copy_if(colliders, std::back_inserter(found), [](const Collider* collider) {
        return collider->alive() && collider->object().shown();
    });
    return found;
}

void RigidBody::move(Vec3 step) {
    const Ref<Collider> own = object().find_component<Collider>();
    if (!own) {
        object().set_position(object().position() + step);
        return;
    }
    const Vec3 from = own->centre();
    object().set_position(object().position() + step);
    std::vector<std::pair<float, Collision>> touches;
    std::vector<Object> touching;
    for (const Collider* other : Collider::shown()) {
        if (other->object() == object()) {
            continue;
        }
        const Vec3 centre = other->centre();
        const std::optional<float> share =
            first_touch(from, from + step, centre, own->radius + other->radius);
        if (!share) {
            continue;
        }
        touching.push_back(other->object());
        if (std::ranges::find(touching_, other->object()) == touching_.end()) {
            const Vec3 at = from + step * *share;
            const Vec3 normal = at == centre ? Vec3(0, 1, 0) : glm::normalize(at - centre);
            touches.push_back({*share, {other->object(), centre + normal * other->radius, normal}});
        }
    }
    touching_ = std::move(touching);
    std::ranges::sort(touches, {}, &std::pair<float, Collision>::first);
    for (const auto& [share, collision] : touches) {
        for (const auto& component : object().components()) {
            if (auto* listener = dynamic_cast<CollisionListener*>(component.get());
                listener && component->alive()) {
                guarded([&] { listener->on_collision(collision); });
            }
        }
    }
}

void TurnTowards::aim(Vec3 point, float seconds) {
    const Vec3 way = point - object().position();
    if (glm::length(way) < 1e-3f) {
        return;
    }
    const Quat goal = look_rotation(way);
    aimed_ += seconds;
    const Quat now = object().rotation();
    const float apart = glm::degrees(glm::angle(glm::normalize(glm::conjugate(now) * goal)));
    const float allowed = turn_speed * (1 + aimed_) * seconds;
    object().set_rotation(turn_speed <= 0 || apart <= allowed ? goal
                                                              : glm::slerp(now, goal, allowed / apart));
}

void ProjectileMoveScript1::SetTarget(Object trg, Ref<TurnTowards> rotateTo) {
    target = std::move(trg);
    rotateToMouse = std::move(rotateTo);
}

void ProjectileMoveScript1::on_start() {
    rb = object().find_component<RigidBody>();
}

void ProjectileMoveScript1::on_fixed_step() {
    if (collided_) {
        return;
    }
    flown_ += Time::fixed_step;
    const Vec3 mark = target ? target.position() + Vec3(0, aim_height, 0) : object().position();
    if (flown_ >= time_limit) {
        strike();
        return;
    }
    if (target && rotateToMouse) {
        rotateToMouse->aim(mark, Time::fixed_step);
    }
    if (speed != 0 && rb) {
        rb->move(object().rotation() * Vec3(0, 0, 1) * speed * Time::fixed_step);
    }
}

void ProjectileMoveScript1::on_collision(const Collision& collision) {
    if (collided_ || collision.other.tag() == "Bullet") {
        return;
    }
    strike();
}

void ProjectileMoveScript1::strike() {
    collided_ = true;
    for (const Object& trail : trails) {
        if (!trail) {
            continue;
        }
        trail.set_parent(object().parent());
        if (const Ref<ParticleEmitter> emitter = trail.find_component<ParticleEmitter>()) {
            emitter->stop();
            trail.destroy_after(emitter->duration + emitter->life.high);
        }
    }
    speed = 0;
    object().destroy();
}

ENGINE_COMPONENT(Collider, radius, offset);
ENGINE_COMPONENT(RigidBody);
ENGINE_COMPONENT(TurnTowards, turn_speed);
ENGINE_COMPONENT(ProjectileMoveScript1, speed, trails, aim_height, time_limit);

} // namespace engine
