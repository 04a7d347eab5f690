// How the space backgrounds of the menus move: a slow drift, a turn, and a framing that survives a change of
// the window's shape.

#include <glm/gtc/quaternion.hpp>

#include "client/core/game.h"

namespace client {

namespace {

/// Publishes the way in which its scene's sky scrolls, and keeps the stars below it from running out: a star
/// that drifts past one edge of `period` comes back at the other.
class SpaceBackground : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, DownToUp, UpToDown };

    Direction direction = Direction::RightToLeft;
    Vec2 period{2400, 2000};

    /// The one of this scene; empty when it has none.
    static Ref<SpaceBackground> current() { return current_; }

private:
    void on_create() override { current_ = *this; }

    void on_late_frame() override { wrap(object()); }

    void wrap(const Object& parent) const {
        for (const Object& child : parent.children()) {
            if (!child.children().empty()) {
                wrap(child);
                continue;
            }
            Vec3 local = object().to_local(child.position());
            const Vec3 before = local;
            for (int axis = 0; axis < 2; ++axis) {
                local[axis] -= period[axis] * std::round(local[axis] / period[axis]);
            }
            if (local != before) {
                child.set_position(object().to_world(local));
            }
        }
    }

    inline static Ref<SpaceBackground> current_;
};

void read(SpaceBackground::Direction& direction, const Attribute& from) {
    direction = static_cast<SpaceBackground::Direction>(
        read_choice(from, {"LeftToRight", "RightToLeft", "DownToUp", "UpToDown"}));
}

/// Drifts its object the way the scene's `SpaceBackground` scrolls, `cameraSpeed` units a second.
class CameraMovement : public Component {
public:
    float cameraSpeed = 8;
    float currentScrollPosition = 0;

private:
    using enum SpaceBackground::Direction;

    SpaceBackground::Direction direction() const {
        const Ref<SpaceBackground> background = SpaceBackground::current();
        return background ? background->direction : RightToLeft;
    }

    bool horizontal() const { return direction() == LeftToRight || direction() == RightToLeft; }

    void on_start() override {
        const Vec3 at = object().local_position();
        currentScrollPosition = (horizontal() ? at.x : at.y) / cameraSpeed;
    }

    void on_frame() override {
        const float t = world().time.delta;
        currentScrollPosition += t;
        const float s = cameraSpeed * currentScrollPosition;
        Vec3 at = object().local_position();
        float& coordinate = horizontal() ? at.x : at.y;
        const float goal = direction() == LeftToRight || direction() == DownToUp ? s : -s;
        coordinate += (goal - coordinate) * t;
        object().set_local_position(at);
    }
};

/// Keeps what its object shows framed as it was at the start when the window changes its shape, as a camera
/// would that widens or narrows its view. With `maintainWidth` the width stays filled and `adaptPosition`
/// moves the content up or down by the height won or lost; without it the height stays and the content moves
/// sideways.
class CameraScreenResolution : public Component {
public:
    bool maintainWidth = true;
    int adaptPosition = 0;
    float defaultWidth = 0, defaultHeight = 0;
    Vec3 CameraPos{0};

private:
    void on_start() override {
        CameraPos = object().local_position();
        defaultHeight = world().visible_size().y / 2;
        defaultWidth = defaultHeight * aspect();
    }

    void on_frame() override {
        const float height = world().visible_size().y / 2;
        if (maintainWidth) {
            const float size = defaultWidth / aspect();
            place(height / size, {0, (defaultHeight - size) * static_cast<float>(adaptPosition)});
        } else {
            place(1, {(defaultWidth - height * aspect()) * static_cast<float>(adaptPosition), 0});
        }
    }

    /// Moving the view one way shows the content moved the other.
    void place(float zoom, Vec2 view) const {
        object().set_scale(Vec3(zoom, zoom, 1));
        object().set_local_position(CameraPos - Vec3(view * zoom, 0));
    }

    static float aspect() { return world().visible_size().x / world().visible_size().y; }
};

ENGINE_COMPONENT(SpaceBackground, direction, period);
ENGINE_COMPONENT(CameraMovement, cameraSpeed, currentScrollPosition);
ENGINE_COMPONENT(CameraScreenResolution, maintainWidth, adaptPosition, defaultWidth, defaultHeight,
                 CameraPos);

} // namespace

} // namespace client
