#pragma once

#include <unordered_map>

#include "engine/draw/frame_items.h"
#include "engine/draw/gl.h"
#include "engine/draw/texture_cache.h"

namespace engine {

/// Draws lit meshes, and keeps their buffers for as long as they live.
class MeshPainter {
public:
    explicit MeshPainter(TextureCache& textures);

    void begin(const CameraItem& camera, const Mat4& projection);
    void draw(const MeshItem& item);
    void end_frame();

    /// Whether it hides what lies behind it.
    bool is_opaque(const MeshItem& item);

private:
    struct Buffers {
        std::weak_ptr<const MeshData> mesh;
        gl::VertexArray layout;
        gl::Buffer vertices, indices;
    };

    void bind(const std::shared_ptr<const MeshData>& mesh);

    TextureCache& textures_;
    gl::Program plain_, pictured_;
    gl::Sampler sampler_ = gl::make_sampler(GL_LINEAR_MIPMAP_NEAREST);
    std::unordered_map<const MeshData*, Buffers> buffers_;
};

} // namespace engine
