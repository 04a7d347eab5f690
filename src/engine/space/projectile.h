#pragma once

#include "engine/core/component.h"
#include "engine/scene/template.h"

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

/// Moved by `move`, it tells the object's components when its `Collider` begins to touch another.
class RigidBody : public Component {
public:
    /// Moves it and notes what it passes through on the way.
    void move(Vec3 step);

private:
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

/// A shot that flies along its z axis towards `target` and ends itself when it hits. It always arrives: after
/// `time_limit` seconds it strikes its mark, or ends where it is when it has none.
class ProjectileMoveScript1 : public Component, public CollisionListener {
public:
    float speed = 0;
    /// Left behind at the impact to fade.
    std::vector<Object> trails;
    /// How far above its target's centre it aims.
    float aim_height = 500;
    float time_limit = 4;

    void SetTarget(Object trg, Ref<TurnTowards> rotateTo);
    bool collided() const { return collided_; }

private:
    void on_start() override;
    void on_fixed_step() override;
    void on_collision(const Collision& collision) override;
    void strike();

    Ref<RigidBody> rb;
    Ref<TurnTowards> rotateToMouse;
    Object target;
    float flown_ = 0;
    bool collided_ = false;
};

} // namespace engine
