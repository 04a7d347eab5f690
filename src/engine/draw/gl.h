#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/geometry.h"

namespace engine::gl {

/// Owns one OpenGL object. Each must be gone before the context is.
template <auto generate, auto remove>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { remove(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A vertex and a fragment shader, written without their version and precision lines.
class Program {
public:
    Program(const std::string& vertex, const std::string& fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name_); }
    /// These need the program to be in use.
    void set(const char* uniform, const glm::vec4& value) const;
    void set(const char* uniform, const Color& value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    GLuint name_;
};

/// True for a renderer that draws with the processor, which pays for every pixel.
bool is_software_renderer();

/// Whether the context offers the extension of that name.
bool has_extension(std::string_view name);

/// Turns what is drawn upside down in the framebuffer, or back, as the window system's framebuffers lie in
/// memory; needs GL_EXT_clip_control. Scissor boxes stay where they are.
void draw_upside_down(bool on);

/// A vertex shader of one triangle over the whole window, drawn with three vertices and no buffer: for
/// fragment shaders that copy a kept picture into the window pixel for pixel.
inline constexpr char whole_window_triangle[] = R"(
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

/// Smooth when enlarging, and clamped at the edges.
Sampler make_sampler(GLint minification);

/// Describes one field of the bound buffer's vertices. Bytes count from 0 to 1.
void attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

void enable(GLenum capability, bool on);

/// Clears the whole target with its depth, and lifts the scissor.
void clear(Color color);

} // namespace engine::gl
