/*
 * Wraps the OpenGL ES calls that the painters share: building programs, setting uniforms, samplers
 * and vertex attributes, and switching state. A Program makes its name, compiles and attaches both
 * shaders and links them, and throws if a step is refused. Everything here acts on the context
 * that is current.
 */
#include "engine/draw/gl.h"

#include <EGL/egl.h>
#include <GLES2/gl2ext.h>

#include <stdexcept>
#include <string_view>

namespace engine::gl {
namespace {

void attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL ES wants #version on the very first line, so the common head goes in as a string of its
    // own before the source.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n",
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A shader marked for deletion lives on while it is attached, so its status and log can still
    // be read below, and it goes with the program.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[400] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
}

} // namespace

Program::Program(const std::string& vertex, const std::string& fragment) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertex);
    attach(name_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error("the graphics driver could not link a shader");
    }
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::set(const char* uniform, const glm::vec4& value) const {
    // For a name that the linked program does not use the location is -1, and glUniform ignores
    // that without an error.
    glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, const Color& value) const {
    set(uniform, glm::vec4(value.r, value.g, value.b, value.a));
}

void Program::set(const char* uniform, const Mat4& value) const {
    // glm keeps a matrix column by column, as OpenGL reads it, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

Sampler make_sampler(GLint minification) {
    Sampler sampler;
    // The filter for enlarging is left at OpenGL's default, GL_LINEAR.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Only bytes are normalised, so 255 arrives as 1.0, while floats pass unchanged. The offset
    // counts from the start of the buffer bound to GL_ARRAY_BUFFER at this call.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

bool is_software_renderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

bool has_extension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        // The string_view makes this a comparison of characters, not of pointers, and the whole
        // name has to match.
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index))) == name) {
            return true;
        }
    }
    return false;
}

void draw_upside_down(bool on) {
    // Looked up on the first call and kept. EGL may return a pointer even for a function that the
    // context lacks, so has_extension has to answer whether this may be called.
    static const auto clip_control =
        reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(eglGetProcAddress("glClipControlEXT"));
    clip_control(on ? GL_UPPER_LEFT_EXT : GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
}

void clear(Color color) {
    // glClear obeys the scissor and the depth mask, so what an earlier draw left set would keep
    // parts of the target. Both stay as set here afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::gl
