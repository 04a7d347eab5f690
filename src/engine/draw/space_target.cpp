#include "engine/draw/space_target.h"

namespace engine {
namespace {

/// One triangle over the whole window.
constexpr char vertex_shader[] = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Blurs along edges but not across them, with three samples a pixel. Pixels are shaded in blocks of two
/// by two. Each looks at its block's nearest corner, and the differences tell how the edge runs.
constexpr char fragment_shader[] = R"(
uniform sampler2D scene;
uniform vec4 texel;
in vec2 uv;
out vec4 pixel;
void main() {
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float brightness = dot(texture(scene, uv + outwards * texel.xy).rgb, vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    vec2 way = along * (0.9 / max(length(along), 0.06)) * texel.xy;
    pixel = (texture(scene, uv + way) + texture(scene, uv - way)) * 0.5;
})";

void attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 pixels, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void blit(GLuint from, GLuint to, glm::ivec2 pixels) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

SpaceTarget::Buffers::Buffers(glm::ivec2 pixels, int samples) : pixels(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        attach(GL_COLOR_ATTACHMENT0, color_samples, GL_RGBA8, pixels, samples);
    }
    attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, pixels, samples);
}

SpaceTarget::SpaceTarget()
    : samples_(gl::is_software_renderer() ? 0 : 4), edge_filter_(vertex_shader, fragment_shader) {}

void SpaceTarget::bind(glm::ivec2 pixels) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    before_ = static_cast<GLuint>(bound);
    if (!buffers_ || buffers_->pixels != pixels) {
        buffers_.emplace(pixels, samples_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? buffers_->multisampled : buffers_->plain);
}

void SpaceTarget::copy_back() const {
    glDisable(GL_SCISSOR_TEST);
    if (samples_ > 0) {
        // Samples can only be merged into their own format, which the window need not have.
        blit(buffers_->multisampled, buffers_->plain, buffers_->pixels);
        blit(buffers_->plain, before_, buffers_->pixels);
        glBindFramebuffer(GL_FRAMEBUFFER, before_);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, before_);
    glDisable(GL_BLEND);
    edge_filter_.use();
    edge_filter_.set("texel", glm::vec4(1.f / Vec2(buffers_->pixels), 0, 0));
    glBindTexture(GL_TEXTURE_2D, buffers_->color);
    glBindSampler(0, sampler_);
    glBindVertexArray(no_vertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
