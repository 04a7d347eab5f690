/*
 * Gathers quads that share one state and draws them with a single call. `add` only appends
 * vertices; they reach GL in `flush`, which `set_state` calls before a different state takes over
 * and `add` calls when the batch is full. Quads are thus drawn in the order they were added.
 * `flush` empties the batch but keeps the state, so adding can go on after it.
 */
#include "engine/draw/quad_batch.h"

#include <fmt/core.h>

#include <cstddef>

#include "engine/draw/distance_field.h"
#include "engine/draw/glyph_atlas.h"

namespace engine {
namespace {

// Four vertices a quad make 8192, so the highest index is 8191. Past 16384 quads the 16-bit
// indices would wrap.
constexpr size_t most_quads = 2048;

constexpr char vertex_shader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uv_and_grow;
layout(location = 2) in vec4 vertex_color;
out vec2 uv;
flat out float grow;
flat out vec4 color;
void main() {
    gl_Position = position;
    uv = uv_and_grow.xy;
    grow = uv_and_grow.z;
    color = vertex_color;
})";

/// The software renderer pays for every instruction at every pixel, so each fill has a shader of its own.
std::string fragment_shader(std::string_view body) {
    // Doubled braces come out as single ones; `body` is inserted as it stands.
    return fmt::format(R"(
uniform sampler2D picture;
in vec2 uv;
flat in float grow;
flat in vec4 color;
out vec4 pixel;
void main() {{ {} }})",
                       body);
}

/// `uv` is in texels here. The edge is blurred over exactly one pixel of the screen.
std::string glyph_body() {
    // The texture's 0 to 1 is stretched to a depth from -outside to inside, in texels, and `grow`
    // moves the edge outwards. The derivatives turn depth into pixels: at twice the size `uv`
    // moves half a texel a pixel, giving 2, so a depth of 0.25 is fully covered and 0 is half
    // covered.
    return fmt::format(R"(
    float depth = texture(picture, uv / vec2({}, {})).r * float({}) - float({}) + grow;
    vec2 across = dFdx(uv), up = dFdy(uv);
    float pixels_per_texel = inversesqrt(0.5 * (dot(across, across) + dot(up, up)));
    pixel = color * clamp(depth * max(pixels_per_texel, 0.11) + 0.5, 0.0, 1.0);)",
                       GlyphAtlas::width, GlyphAtlas::height, DistanceField::outside + DistanceField::inside,
                       DistanceField::outside);
}

} // namespace

glm::u8vec4 QuadBatch::paint(Color color, Blend blend) {
    const glm::vec4 straight = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    // With `Blend::add` the opacity stored is 0, so premultiplied blending adds the colour without
    // dimming what lies below. Adding 0.5 rounds, as the conversion to bytes truncates: 127.5
    // becomes 128.
    return glm::vec4(Vec3(straight) * straight.a, blend == Blend::add ? 0 : straight.a) * 255.f + 0.5f;
}

QuadBatch::QuadBatch()
    : color_program_(vertex_shader, fragment_shader("pixel = color;")),
      picture_program_(vertex_shader, fragment_shader("pixel = texture(picture, uv) * color;")),
      // The bias picks the mipmap with one to two texels a pixel, which is sharp yet skips none.
      minified_program_(vertex_shader, fragment_shader("pixel = texture(picture, uv, -0.45) * color;")),
      glyph_program_(vertex_shader, fragment_shader(glyph_body())) {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < most_quads; ++quad) {
        // Two triangles that share the diagonal from 1 to 2, in the corner order that `add`
        // writes. The second quad gets 4 5 6 6 5 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(GLushort(quad * 4 + corner));
        }
    }
    // Bound first, because the vertex array records the index buffer; `flush` then binds only the
    // array to have both.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    gl::attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv_and_grow));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadBatch::set_state(const State& state) {
    if (state != state_) {
        // Has to precede the assignment: the waiting quads are drawn with the old `state_`.
        flush();
        state_ = state;
    }
}

void QuadBatch::add(const Mat4& transform, const Rect& area, const Rect& uv, glm::u8vec4 color, float grow) {
    if (vertices_.size() == most_quads * 4) {
        flush();
    }
    for (const bool top : {false, true}) {
        // The corners are transformed here, at z = 0, which is why `transform[2]` is left out.
        // Quads with different transforms can therefore share a draw.
        const glm::vec4 row = transform[3] + transform[1] * (top ? area.max.y : area.min.y);
        const float v = top ? uv.max.y : uv.min.y;
        vertices_.push_back({row + transform[0] * area.min.x, {uv.min.x, v, grow}, color});
        vertices_.push_back({row + transform[0] * area.max.x, {uv.max.x, v, grow}, color});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    program().use();
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glBindSampler(0, state_.fill == Fill::minified_picture ? mipmapped_ : plain_);
    gl::enable(GL_BLEND, state_.blended);
    glEnable(GL_SCISSOR_TEST);
    glScissor(state_.scissor.x, state_.scissor.y, state_.scissor.z, state_.scissor.w);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    // Six indices for every four vertices: 3 quads have 12 vertices and draw 18. The null pointer
    // is an offset into the bound index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
}

const gl::Program& QuadBatch::program() const {
    // Indexed by the number of the fill, so the order here must follow that of the enumerators of
    // `Fill`.
    const gl::Program* by_fill[] = {&color_program_, &picture_program_, &minified_program_, &glyph_program_};
    return *by_fill[int(state_.fill)];
}

} // namespace engine
