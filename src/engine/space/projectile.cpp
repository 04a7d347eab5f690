/*
 * Moves bodies through space, finds what they touch and flies projectiles. Each Collider enters
 * itself in a common list; RigidBody::move sweeps its object's sphere against the shown ones and
 * calls the CollisionListeners on that object. ProjectileMoveScript1 steers with TurnTowards and
 * flies with RigidBody::move, whose on_collision leads to glance if it bounces and otherwise to
 * strike, which ends the flight.
 */
#include "engine/space/projectile.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/core/component_type.h"
#include "engine/core/world.h"
#include "engine/sound/audio_source.h"
#include "engine/space/particle_emitter.h"
#include "support/log.h"

namespace engine {

namespace {

// Plain pointers that own nothing; constructor and destructor keep the list in step with the
// living colliders.
std::vector<Collider*> colliders;

/// Where the way from `from` to `to` first comes within `reach` of `centre`, as a share of the way.
std::optional<float> first_touch(Vec3 from, Vec3 to, Vec3 centre, float reach) {
    const Vec3 way = to - from, apart = from - centre;
    // The terms of a * s * s + 2 * b * s + c = 0, where the distance equals the reach. From x = 0
    // to 10 with the centre at 6 and reach 2 they are 100, -60 and 32, so the smaller root is 0.4
    // and the touch is at x = 4.
    const float a = glm::dot(way, way), b = glm::dot(apart, way), c = glm::dot(apart, apart) - reach * reach;
    // Already within reach at the start.
    if (c <= 0) {
        return 0.f;
    }
    // Standing still or moving away, so no touch can begin.
    if (a == 0 || b >= 0) {
        return std::nullopt;
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float share = (-b - std::sqrt(discriminant)) / a;
    // A share above 1 lies beyond this step.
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
        // Without a collider of its own the object moves but touches nothing.
        object().set_position(object().position() + step);
        return;
    }
    // Taken before the object moves, since the sweep begins here.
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
        // Only a touch that was not there in the last move is reported, so lasting contact calls
        // the listeners once.
        if (std::ranges::find(touching_, other->object()) == touching_.end()) {
            const Vec3 at = from + step * *share;
            // Points from the other's centre to the body. If the two centres coincide there is no
            // direction to normalize, and up stands in.
            const Vec3 normal = at == centre ? Vec3(0, 1, 0) : glm::normalize(at - centre);
            touches.push_back({*share, {other->object(), centre + normal * other->radius, normal}});
        }
    }
    touching_ = std::move(touching);
    // Listeners hear of the nearest touch first.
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
    // So close to the point there is no usable direction.
    if (glm::length(way) < 1e-3f) {
        return;
    }
    const Quat goal = look_rotation(way);
    aimed_ += seconds;
    const Quat now = object().rotation();
    const float apart = glm::degrees(glm::angle(glm::normalize(glm::conjugate(now) * goal)));
    // The permitted turn grows with the time spent aiming, so a target cannot be circled for ever:
    // with turn_speed 90, it is 180 degrees a second after one second.
    const float allowed = turn_speed * (1 + aimed_) * seconds;
    // A turn_speed of 0 or less faces the goal at once.
    object().set_rotation(turn_speed <= 0 || apart <= allowed ? goal
                                                              : glm::slerp(now, goal, allowed / apart));
}

void RigidBody::on_fixed_step() {
    // A kinematic body ignores its velocity, but direct calls of move still shift it.
    if (kinematic) {
        return;
    }
    if (use_gravity) {
        velocity += gravity * Time::fixed_step;
    }
    // The floor at 0 keeps a strong drag from reversing the motion.
    velocity *= std::max(0.f, 1 - drag * Time::fixed_step);
    if (velocity != Vec3(0)) {
        move(velocity * Time::fixed_step);
    }
}

// Call this before on_start, which leaves the muzzle effect only if there is a target.
void ProjectileMoveScript1::SetTarget(Object trg, Ref<TurnTowards> rotateTo) {
    target = std::move(trg);
    rotateToMouse = std::move(rotateTo);
}

void ProjectileMoveScript1::on_start() {
    startPos = object().position();
    rb = object().find_component<RigidBody>();
    if (accuracy != 100) {
        // From here on the field holds the spread instead of a percentage: 90 becomes 0.1, and the
        // offset lies between -0.1 and 0.1 in y and z.
        accuracy = 1 - accuracy / 100;
        offset = {0, world().random_float(-accuracy, accuracy), world().random_float(-accuracy, accuracy)};
    }
    if (muzzlePrefab && target) {
        const Vec3 forward = object().rotation() * Vec3(0, 0, 1);
        leave_effect(muzzlePrefab, object().position(), look_rotation(forward + offset));
    }
    play_once(shotSFX, 1);
}

void ProjectileMoveScript1::on_fixed_step() {
    if (collided_) {
        return;
    }
    flown_ += Time::fixed_step;
    const Vec3 mark = target ? target.position() + Vec3(0, aim_height, 0) : object().position();
    if (flown_ >= time_limit) {
        // When time is up the projectile strikes at the mark wherever it is. The small lift gives
        // normalize a length even when object and mark coincide, as they do without a target.
        strike({target, mark, glm::normalize(object().position() - mark + Vec3(0, 1e-3f, 0))});
        return;
    }
    if (target && rotateToMouse) {
        // Turning comes first, so this step already flies along the new heading.
        rotateToMouse->aim(mark, Time::fixed_step);
    }
    if (speed != 0 && rb) {
        // The offset is added in world axes and does not turn with the object. This call can run
        // on_collision, and so strike, before it returns.
        rb->move((object().rotation() * Vec3(0, 0, 1) + offset) * speed * Time::fixed_step);
    }
}

void ProjectileMoveScript1::on_collision(const Collision& collision) {
    if (bounce) {
        glance(collision);
    } else if (!collided_ && collision.other.tag() != "Bullet") {
        strike(collision);
    }
}

void ProjectileMoveScript1::glance(const Collision& collision) {
    if (rb) {
        rb->use_gravity = true;
        rb->drag = 0.5f;
        const Vec3 way = collision.point - startPos;
        // The straight line from the start stands for the incoming direction. Going along (0, 0,
        // 1) into a normal of (0, 0, -1), the impulse points straight back.
        const Vec3 in = glm::length(way) > 0 ? glm::normalize(way) : Vec3(0, 0, 1);
        rb->add_impulse(glm::reflect(in, collision.normal) * bounceForce);
    }
    // From here on the body flies by itself.
    remove();
}

void ProjectileMoveScript1::strike(const Collision& collision) {
    // Set first, so that further touches from the same move do not strike again.
    collided_ = true;
    if (hitSFX && object().find_component<AudioSource>()) {
        support::log::debug("Sound komm hier");
        play_once(hitSFX, hit_volume());
    }
    for (const Object& trail : trails) {
        if (!trail) {
            continue;
        }
        // Trails move to the parent because the projectile is destroyed below, and they should
        // fade out by themselves. With duration 1 and a longest life of 2, one stays for 3
        // seconds.
        trail.set_parent(object().parent());
        trail.set_scale(Vec3(hit_scale));
        if (const Ref<ParticleEmitter> emitter = trail.find_component<ParticleEmitter>()) {
            emitter->stop();
            trail.destroy_after(emitter->duration + emitter->life.high);
        }
    }
    speed = 0;
    if (rb) {
        rb->kinematic = true;
    }
    if (hitPrefab && target) {
        // Turns the effect's y axis to the surface normal.
        const Object hit = leave_effect(hitPrefab, collision.point, glm::rotation(Vec3(0, 1, 0), collision.normal));
        hit.set_scale(Vec3(hit_scale));
    }
    object().destroy();
}

// Needs a target, whose parent takes in the copy; both callers test for one.
Object ProjectileMoveScript1::leave_effect(const Template& effect, Vec3 at, const Quat& rotation) const {
    const Object copy = effect.instantiate(target.parent(), at);
    copy.set_rotation(rotation);
    // The emitter that sets how long the copy stays is looked for on the copy itself, then on its
    // first child.
    Ref<ParticleEmitter> particles = copy.find_component<ParticleEmitter>();
    if (!particles && !copy.children().empty()) {
        particles = copy.children().front().find_component<ParticleEmitter>();
    }
    copy.destroy_after(particles ? particles->duration : 0);
    return copy;
}

void ProjectileMoveScript1::play_once(const Sound& sound, float volume) const {
    // The AudioSource serves only as a switch here; the sound itself goes to the mixer.
    if (sound && object().find_component<AudioSource>()) {
        world().mixer.play(sound, volume, false);
    }
}

ENGINE_COMPONENT(Collider, radius, offset);
ENGINE_COMPONENT(RigidBody, velocity, use_gravity, gravity, drag, kinematic);
ENGINE_COMPONENT(TurnTowards, turn_speed);
ENGINE_COMPONENT(ProjectileMoveScript1, bounce, bounceForce, speed, accuracy, muzzlePrefab, hitPrefab, shotSFX, hitSFX,
                 trails, hit_scale, aim_height, time_limit);

} // namespace engine
