#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "engine/draw/frame.h"
#include "engine/draw/gl.h"

namespace engine {

/// Collects quads and draws each run that shares its state with one call.
class QuadBatch {
public:
    enum class Fill { color, picture, minified_picture, glyph };

    struct State {
        Fill fill = Fill::color;
        GLuint texture = 0;
        bool blended = true;
        /// Left, bottom, width and height in pixels.
        glm::ivec4 scissor{0};

        bool operator==(const State&) const = default;
    };

    /// Premultiplied; adding is blending with an opacity of 0, so both share a batch.
    static glm::u8vec4 paint(Color color, Blend blend = Blend::normal);

    QuadBatch();

    void set_state(const State& state);
    /// `transform` leads to clip space. A glyph is widened by `grow` texels of its distance field.
    void add(const Mat4& transform, const Rect& area, const Rect& uv, glm::u8vec4 color, float grow = 0);
    void flush();

private:
    struct Vertex {
        glm::vec4 position;
        Vec3 uv_and_grow;
        glm::u8vec4 color;
    };

    const gl::Program& program() const;

    gl::Program color_program_, picture_program_, minified_program_, glyph_program_;
    gl::Sampler plain_ = gl::make_sampler(GL_LINEAR);
    gl::Sampler mipmapped_ = gl::make_sampler(GL_LINEAR_MIPMAP_NEAREST);
    gl::VertexArray layout_;
    gl::Buffer vertex_buffer_, index_buffer_;
    State state_;
    std::vector<Vertex> vertices_;
};

} // namespace engine
