#pragma once

#include "engine/core/component.h"
#include "engine/draw/space.h"

namespace engine {

/// Looks along its object's z axis. Of all cameras that are shown, only one is used.
class Camera : public Component, public Viewpoint {
public:
    /// The highest wins, and among equals the one made last.
    int priority = 0;
    /// While this one wins there is no 3D, and the negative 2D layers show.
    bool flat = false;

    Camera();
    ~Camera() override;

    /// The one in use; empty when none is shown.
    static Ref<Camera> active();

private:
    void draw(Frame& frame, const Placement& placement) override;
};

/// Keeps the pictures and texts of its object turned to a camera, the right way round.
class Billboard : public Component {
public:
    /// When empty, whichever camera is in use.
    Ref<Camera> cam;
    /// Turns about the vertical axis only.
    bool upright = false;

private:
    void on_late_frame() override;
};

} // namespace engine
