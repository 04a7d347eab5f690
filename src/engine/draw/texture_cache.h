#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"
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

    /// Notes a picture that the coming frame draws. `decode_wanted` then decodes those without a texture
    /// side by side, so that a scene's first frame waits for its largest picture rather than for all.
    void want(const Picture& picture, float scale);
    void decode_wanted();

    /// Frees the textures of pictures that are gone and, when memory is tight, those not wanted of late.
    void end_frame();
    /// How many textures were made so far. While it stays, every picture is drawn as it was.
    size_t uploads() const { return uploads_; }

private:
    /// Pixels ready for a texture; made without OpenGL, on any thread.
    struct Decoded {
        std::optional<Bitmap> bitmap;
        /// The smaller levels, from half its size down.
        std::vector<Bitmap> mipmaps;
        int halvings = 0;
        bool opaque = false;
        bool with_mipmaps = false;
    };

    /// A picture that the coming frame draws, at its largest and its smallest scale.
    struct Wanted {
        Picture picture;
        float largest = 0, smallest = 0;
    };

    struct Entry {
        std::weak_ptr<const PictureFile> file;
        gl::Texture texture;
        int halvings = 0;
        bool opaque = false;
        bool has_mipmaps = false;
        size_t bytes = 0;
        long last_frame = 0;
    };

    /// Whether drawing the picture with this many halvings, at this scale, needs a new texture.
    bool lacks(const Picture& picture, int halvings, float scale) const;
    /// So many halvings, or fewer if the picture's texture is sharper: another drawing of it may need that.
    int sharpest_of(const Picture& picture, int halvings) const;
    static Decoded decode(const Picture& picture, int halvings, bool with_mipmaps);
    static Entry upload(const Picture& picture, Decoded decoded);
    void keep(const Picture& picture, Entry entry);

    std::unordered_map<const PictureFile*, Entry> entries_;
    std::vector<Wanted> wanted_;
    /// Kept until the frame ends, since quads that wait in a batch may still use them.
    std::vector<Entry> replaced_;
    long frame_ = 0;
    size_t uploads_ = 0;
};

} // namespace engine
