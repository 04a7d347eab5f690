/*
 * Hands the model's mesh to the frame, with the renderer itself as its material; without a mesh
 * nothing is added.
 */
#include "engine/space/mesh_renderer.h"

#include "engine/core/component_type.h"
#include "engine/ui/image.h"

namespace engine {

void MeshRenderer::draw(Frame& frame, const Placement& placement) {
    if (model.mesh) {
        frame.add_mesh(placement, model.mesh, *this);
    }
}

ENGINE_COMPONENT(MeshRenderer, model, color, accent, picture, gloss, rim, glow, blend);

} // namespace engine
