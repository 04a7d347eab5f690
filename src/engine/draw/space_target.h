#pragma once

#include <optional>

#include "engine/draw/gl.h"

namespace engine {

/// The buffers into which 3D space is drawn before it goes to the window with smooth edges. A graphics
/// card takes four samples a pixel. That doubles a software renderer's work, so there a filter does it.
class SpaceTarget {
public:
    SpaceTarget();

    void bind(glm::ivec2 pixels);
    /// Copies space into the target that was bound before `bind`, and leaves that bound.
    void copy_back() const;
    /// Gives the memory back until the next `bind`.
    void release() { buffers_.reset(); }

private:
    struct Buffers {
        Buffers(glm::ivec2 pixels, int samples);

        glm::ivec2 pixels;
        gl::Framebuffer plain, multisampled;
        gl::Texture color;
        gl::Renderbuffer color_samples, depth;
    };

    int samples_;
    gl::Program edge_filter_;
    gl::Sampler sampler_ = gl::make_sampler(GL_LINEAR);
    gl::VertexArray no_vertices_;
    std::optional<Buffers> buffers_;
    GLuint before_ = 0;
};

} // namespace engine
