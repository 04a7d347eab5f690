#include "client/core/game.h"

namespace client {

namespace {

/// Turns its object about its own axes.
class CameraRotation : public Component {
public:
    /// Degrees a second.
    Vec3 Speed{0, 5, 0};

private:
    void on_frame() override {
        object().set_local_rotation(
            glm::normalize(object().local_rotation() * from_euler(Speed * world().time.delta)));
    }
};

/// Turns its object about the world's vertical axis, in step with the physics.
class CameraRotate : public Component {
public:
    /// Degrees a second.
    float Speed = 8;

private:
    void on_fixed_step() override {
        object().set_rotation(
            glm::normalize(from_euler({0, Speed * Time::fixed_step, 0}) * object().rotation()));
    }
};

/// Gives its image one of `colors`, or makes it invisible, so that no two skies look the same.
class RandomColor : public Component {
public:
    std::vector<Color> colors;
    /// In percent.
    int invisibleProbability = 30;

private:
    void on_start() override {
        if (world().random_int(0, 99) < invisibleProbability) {
            object().hide();
        } else if (!colors.empty()) {
            object().set_color(colors[world().random_int(0, static_cast<int>(colors.size()) - 1)]);
        }
    }
};

/// Leaves a trail of sparks while the pointer is held: the first once `timeBtwSpawn` has run out, then one
/// every 0.02 s. The holder has no picture of its own, so the sparks stand where the pointer is.
class MouseCurser : public Component {
public:
    float timeBtwSpawn = 0.2f;
    Template traileffekt;
    bool pressed = false;

private:
    void on_frame() override {
        const Pointer& pointer = world().pointer();
        pressed = pressed || pointer.pressed;
        if (pressed) {
            if (timeBtwSpawn <= 0) {
                traileffekt.instantiate(object(), Vec3(pointer.position, 0));
                timeBtwSpawn = 0.02f;
            } else {
                timeBtwSpawn -= world().time.delta;
            }
        }
        if (pointer.released) {
            pressed = false;
        }
    }
};

/// Destroys its object once the animation that it starts with has played.
class AnimationAutoDestroy : public Component {
public:
    float delay = 0;

private:
    void on_start() override { object().destroy_after(sibling<Animator>().state_length() + delay); }
};

/// The same under the name that older scenes use.
class DeleteAnimation : public AnimationAutoDestroy {};

/// A spark of the pointer's trail, which goes out after a moment.
class MouseTailDestroyer : public Component {
    void on_start() override { object().destroy_after(0.4f); }
};

/// Hides the animator's object when its state is left.
class SetActiveFalse : public StateHook {
    void on_exit(float) override { object().hide(); }
};

ENGINE_COMPONENT(CameraRotation, Speed);
ENGINE_COMPONENT(CameraRotate, Speed);
ENGINE_COMPONENT(RandomColor, colors, invisibleProbability);
ENGINE_COMPONENT(MouseCurser, timeBtwSpawn, traileffekt, pressed);
ENGINE_COMPONENT(AnimationAutoDestroy, delay);
ENGINE_COMPONENT(DeleteAnimation, delay);
ENGINE_COMPONENT(MouseTailDestroyer);
ENGINE_COMPONENT(SetActiveFalse);

} // namespace

} // namespace client
