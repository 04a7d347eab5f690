#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/gl.h"
#include "engine/draw/picture.h"

namespace engine {

/// The textures of the pictures on show, premultiplied and no larger than they are drawn.
class TextureCache {
public:
    struct Texture {
        GLuint name = 0;
        bool opaque = true;
        /// Drawn so small that it has to be sampled from its mipmaps.
        bool minified = false;
    };

    /// For pictures whose size on screen varies, as in 3D.
    static constexpr float any_scale = 0;

    /// `scale` is the number of screen pixels that one pixel of the picture takes.
    Texture get(const Picture& picture, float scale);

    /// Frees the textures of pictures that are gone and, when memory is tight, those not drawn of late.
    void end_frame();

private:
    struct Entry {
        std::weak_ptr<const PictureFile> file;
        gl::Texture texture;
        int halvings = 0;
        bool opaque = false;
        bool has_mipmaps = false;
        size_t bytes = 0;
        long last_frame = 0;
    };

    static Entry load(const Picture& picture, int halvings);

    std::unordered_map<const PictureFile*, Entry> entries_;
    /// Kept until the frame ends, since quads that wait in a batch may still use them.
    std::vector<Entry> replaced_;
    long frame_ = 0;
};

} // namespace engine
