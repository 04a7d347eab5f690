#include "engine/draw/texture_cache.h"

#include "engine/draw/bitmap.h"
#include "support/log.h"

namespace engine {
namespace {

/// Above this, textures that have been idle for a while are freed.
constexpr size_t budget = 16 << 20;
constexpr long idle_frames = 90;

/// Plain bilinear sampling skips no texel down to this scale, and costs half as much as mipmaps.
constexpr float smallest_plain_scale = 0.5f;

/// How often a picture can be halved and still have a texel for each pixel on screen.
int halvings_for(Vec2 size, float scale) {
    constexpr float worth_halving = 128 * 128;
    if (scale == TextureCache::any_scale || size.x * size.y <= worth_halving) {
        return 0;
    }
    return scale <= 0.25f ? 2 : scale < 0.5f ? 1 : 0;
}

} // namespace

TextureCache::Texture TextureCache::get(const Picture& picture, float scale) {
    const int halvings = halvings_for(picture.size(), scale);
    auto found = entries_.find(picture.file().get());
    if (found == entries_.end()) {
        found = entries_.emplace(picture.file().get(), load(picture, halvings)).first;
    } else if (found->second.file.expired() || found->second.halvings > halvings) {
        replaced_.push_back(std::exchange(found->second, load(picture, halvings)));
    }
    Entry& entry = found->second;
    entry.last_frame = frame_;
    const bool minified = scale * float(1 << entry.halvings) < smallest_plain_scale;
    if (minified && !entry.has_mipmaps) {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 8);
        glGenerateMipmap(GL_TEXTURE_2D);
        entry.has_mipmaps = true;
        entry.bytes += entry.bytes / 3;
    }
    return {entry.texture, entry.opaque, minified};
}

void TextureCache::end_frame() {
    size_t bytes = 0;
    for (const auto& [file, entry] : entries_) {
        bytes += entry.bytes;
    }
    std::erase_if(entries_, [&](const auto& item) {
        return item.second.file.expired() ||
               (bytes > budget && frame_ - item.second.last_frame > idle_frames);
    });
    replaced_.clear();
    ++frame_;
}

TextureCache::Entry TextureCache::load(const Picture& picture, int halvings) {
    std::optional<Bitmap> bitmap = Bitmap::from_png(picture.file()->png);
    if (!bitmap) {
        support::log::error("the picture {} is damaged", picture.name());
        bitmap = Bitmap{{1, 1}, {glm::u8vec4(0)}};
    }
    bitmap->premultiply();
    for (int step = 0; step < halvings; ++step) {
        bitmap = bitmap->halved();
    }
    Entry entry{.file = picture.file(), .halvings = halvings, .opaque = bitmap->opaque()};
    entry.bytes = bitmap->pixels.size() * 4;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Otherwise Mesa sets memory aside for mipmaps that most pictures never get.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->size.x, bitmap->size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap->pixels.data());
    return entry;
}

} // namespace engine
