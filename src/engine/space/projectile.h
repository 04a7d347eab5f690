#pragma once

#include "engine/core/component.h"
#include <functional>

#include "engine/scene/template.h"
#include "engine/sound/mixer.h"

// Flying effects. They need no physics engine: spheres that overlap are enough.
namespace engine {

/// A sphere that moving bodies run into, `offset` from its object's centre.
class Collider : public Component {
public:
    float radius = 100;
    Vec3 offset{0};

    Collider();
    ~Collider() override;

    Vec3 centre() const { return object().position() + offset; }
    /// Those of shown objects.
    static std::vector<Collider*> shown();
};

struct Collision {
    Object other;
    /// On the surface of the other's sphere, towards this body.
    Vec3 point{0};
    /// Away from the other.
    Vec3 normal{0, 1, 0};
};

/// A component that wants to hear what its object's body runs into.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void on_collision(const Collision& collision) = 0;
};

/// Moved by `move`, it tells the object's components when its `Collider` begins to touch another. Unless it is
/// kinematic, it also flies on by its own `velocity`, which gravity bends and drag slows.
class RigidBody : public Component {
public:
    /// Moves it and notes what it passes through on the way.
    void move(Vec3 step);
    /// A push on a body of mass 1.
    void add_impulse(Vec3 impulse) { velocity += impulse; }

    Vec3 velocity{0};
    bool use_gravity = false;
    Vec3 gravity{0, -9.81f, 0};
    /// The share of its speed that it loses each second.
    float drag = 0;
    bool kinematic = false;

private:
    void on_fixed_step() override;

    std::vector<Object> touching_;
};

/// Turns its object's z axis towards a point, at most `turn_speed` degrees a second. The longer it aims, the
/// faster it turns, so that whatever it steers always comes round to its mark.
class TurnTowards : public Component {
public:
    /// Zero turns at once.
    float turn_speed = 0;

    void aim(Vec3 point, float seconds);

private:
    float aimed_ = 0;
};

/// A shot that flies along its z axis towards `target`, with a flash at the muzzle, and ends itself when it hits,
/// leaving its trails and a hit effect behind. It always arrives: after `time_limit` seconds it strikes its mark,
/// or ends where it is when it has none. A bouncing shot instead glances off what it hits and falls.
class ProjectileMoveScript1 : public Component, public CollisionListener {
public:
    bool bounce = false;
    float bounceForce = 10;
    float speed = 0;
    /// 100 flies true; below that, its course strays by up to 1 - accuracy / 100 either way.
    float accuracy = 100;
    Template muzzlePrefab, hitPrefab;
    Sound shotSFX, hitSFX;
    /// Left behind at the impact to fade.
    std::vector<Object> trails;
    /// How much larger the trails and the hit effect are than as they are drawn.
    float hit_scale = 1000;
    /// How far above its target's centre it aims.
    float aim_height = 500;
    float time_limit = 4;

    /// How loud the hit is; the game ties it to its music volume.
    static inline std::function<float()> hit_volume = [] { return 1.f; };

    void SetTarget(Object trg, Ref<TurnTowards> rotateTo);
    bool collided() const { return collided_; }
    Vec3 course_offset() const { return offset; }

private:
    void on_start() override;
    void on_fixed_step() override;
    void on_collision(const Collision& collision) override;
    void glance(const Collision& collision);
    void strike(const Collision& collision);
    /// A copy of an effect beside the target, ended when its particles have played.
    Object leave_effect(const Template& effect, Vec3 at, const Quat& rotation) const;
    void play_once(const Sound& sound, float volume) const;

    Ref<RigidBody> rb;
    Ref<TurnTowards> rotateToMouse;
    Object target;
    Vec3 startPos{0}, offset{0};
    float flown_ = 0;
    bool collided_ = false;
};

} // namespace engine
