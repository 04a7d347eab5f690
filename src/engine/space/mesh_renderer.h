#pragma once

#include "engine/core/component.h"
#include "engine/draw/space.h"
#include "engine/space/model.h"

namespace engine {

/// Shows a lit model in 3D space.
class MeshRenderer : public Component, public Material {
public:
    Model model;

private:
    void draw(Frame& frame, const Placement& placement) override;
};

} // namespace engine
