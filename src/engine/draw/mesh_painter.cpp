/*
 * Draws meshes with one of two programs, with or without a picture, and uploads a mesh the first
 * time it is drawn. For each camera begin sets the uniforms that its meshes share, then draw sets
 * those of one mesh, and end_frame drops the buffers of meshes that are gone. The blend function
 * and the depth state are taken as the caller left them.
 */
#include "engine/draw/mesh_painter.h"

#include <cstddef>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// A vertex's colour is its own plus shares of the material's colour and accent: black with
// shares.x at 1 takes the material's colour as it is. As `paint` is flat, a triangle takes it from
// its last vertex. `to_eye` is normalised only in the fragment shader, since directions
// interpolated across a triangle lose their length.
constexpr char vertex_shader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertex_normal;
layout(location = 2) in vec2 vertex_uv;
layout(location = 3) in vec4 own_color;
layout(location = 4) in vec4 shares;
uniform mat4 projection, model, normal_model;
uniform vec4 eye, color, accent, tint, finish;
out vec3 normal, to_eye;
out vec2 uv;
flat out vec4 paint;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = projection * world;
    normal = normalize(mat3(normal_model) * vertex_normal);
    to_eye = eye.xyz - world.xyz;
    uv = vec2(vertex_uv.x, 1.0 - vertex_uv.y);
    paint = vec4((own_color.rgb + color.rgb * shares.x + accent.rgb * shares.y) * tint.rgb, max(shares.z, finish.y));
})";

// `paint.a` is the glow. `finish` holds gloss, glow and whether the mesh covers (1) or adds (0).
// Highlight and rim ignore the material's opacity, which makes clear things look like glass.
constexpr char fragment_shader[] = R"(
uniform sampler2D picture;
uniform vec4 to_light, light, ambient, rim, color, tint, finish;
in vec3 normal, to_eye;
in vec2 uv;
flat in vec4 paint;
out vec4 pixel;
void main() {
    vec3 n = normalize(normal), v = normalize(to_eye);
    float facing_eye = clamp(dot(n, v), 0.0, 1.0);
    float sun = clamp(dot(n, to_light.xyz) * 0.85 + 0.15, 0.0, 1.0);
    vec3 lit = ambient.rgb * (0.68 + 0.17 * n.y + 0.3 * facing_eye) + light.rgb * sun;

    float highlight = max(dot(n, normalize(v + to_light.xyz)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float contour = 1.0 - facing_eye;
    vec3 sheen = vec3(highlight * finish.x) + rim.rgb * (rim.a * contour * contour * contour);

    vec4 surface = vec4(paint.rgb * mix(lit, vec3(1.0), paint.a), finish.z) * color.a;
#ifdef PICTURED
    vec4 texel = texture(picture, uv, -0.45);
    surface *= texel;
    sheen *= texel.a;
#endif
    pixel = (surface + vec4(sheen, 0.0)) * tint.a;
})";

/// Turns normals as `model` turns surfaces. Unlike the inverse, it exists for a scale of 0 too.
Mat4 normal_transform(const Mat4& model, bool mirrored) {
    // These cross products are the inverse transpose times the determinant. A scale of (2, 1, 1)
    // gives (1, 2, 2), which tilts normals away from the stretched axis. A mirrored model has a
    // negative determinant, so the sign is turned back. The lengths are wrong, but the vertex
    // shader normalises.
    const Vec3 x = model[0], y = model[1], z = model[2];
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.f : 1.f);
}

} // namespace

// The fragment shader's text starts with a line break, which ends the #define line put before it.
MeshPainter::MeshPainter(TextureCache& textures)
    : textures_(textures),
      plain_(vertex_shader, fragment_shader),
      pictured_(vertex_shader, std::string("#define PICTURED") + fragment_shader) {}

void MeshPainter::begin(const CameraItem& camera, const Mat4& projection) {
    // Uniforms stay with their program, so both are filled here and draw can pick either for each
    // mesh. The light's direction points away from the light and is negated; it must not have
    // length 0.
    for (const gl::Program* program : {&plain_, &pictured_}) {
        program->use();
        program->set("projection", projection);
        program->set("eye", glm::vec4(camera.position, 1));
        program->set("to_light", glm::vec4(-glm::normalize(camera.light_direction), 0));
        program->set("light", camera.light);
        program->set("ambient", camera.ambient);
    }
}

bool MeshPainter::is_opaque(const MeshItem& item) {
    const Material& material = item.material;
    // The opacities multiply: a solid material under a tint of 0.5 is not opaque, and nor is one
    // whose picture has clear parts.
    return material.blend == Blend::normal && material.color.a * item.placement.tint.a >= 1 &&
           (!material.picture || textures_.get(material.picture, TextureCache::any_scale).opaque);
}

void MeshPainter::draw(const MeshItem& item) {
    const Material& material = item.material;
    const Mat4& model = item.placement.transform;
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    const gl::Program& program = material.picture ? pictured_ : plain_;
    program.use();
    program.set("model", model);
    program.set("normal_model", normal_transform(model, mirrored));
    program.set("color", material.color);
    program.set("accent", material.accent);
    program.set("rim", material.rim);
    program.set("tint", item.placement.tint);
    // The comparison becomes 1 or 0 and scales the output's alpha. With an alpha of 0, blending by
    // GL_ONE and GL_ONE_MINUS_SRC_ALPHA leaves what lies behind in full and adds the colour to it.
    program.set("finish", glm::vec4(material.gloss, material.glow, material.blend == Blend::normal, 0));
    if (material.picture) {
        glBindTexture(GL_TEXTURE_2D, textures_.get(material.picture, TextureCache::any_scale).name);
        glBindSampler(0, sampler_);
    }
    bind(item.mesh);

    gl::enable(GL_BLEND, !is_opaque(item));
    // Meshes are not clipped. The scissor stays off afterwards, so whoever draws next with a clip
    // has to enable it again.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    // Front faces are clockwise here. Mirroring reverses the winding, and without this switch
    // culling would remove the near sides of a mirrored mesh and leave the far ones.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElements(GL_TRIANGLES, GLsizei(item.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_CULL_FACE);
}

void MeshPainter::end_frame() {
    // The map holds only weak references, so a mesh can die while its entry remains; erasing the
    // entry deletes its OpenGL objects.
    std::erase_if(buffers_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

void MeshPainter::bind(const std::shared_ptr<const MeshData>& mesh) {
    using Vertex = MeshData::Vertex;
    // A new entry has an empty weak pointer, which counts as expired and leads to the upload
    // below. So does an entry whose mesh died and whose address a new mesh now has. A mesh that is
    // alive is not uploaded again, so later changes to its data would not show.
    Buffers& buffers = buffers_[mesh.get()];
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attributes that are set while it is bound.
    glBindVertexArray(buffers.layout);
    if (!buffers.mesh.expired()) {
        return;
    }
    buffers.mesh = mesh;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(GLuint), mesh->indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(Vertex), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    // The locations and component counts have to match the layout lines at the top of the vertex
    // shader.
    gl::attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, shares));
}

} // namespace engine
