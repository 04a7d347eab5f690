#include "engine/draw/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
    if (lacks(picture, halvings)) {
        keep(picture, upload(picture, decode(picture, halvings)));
    }
    Entry& entry = entries_.at(picture.file().get());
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

bool TextureCache::lacks(const Picture& picture, int halvings) const {
    const auto found = entries_.find(picture.file().get());
    return found == entries_.end() || found->second.file.expired() || found->second.halvings > halvings;
}

void TextureCache::keep(const Picture& picture, Entry entry) {
    const auto [found, added] = entries_.try_emplace(picture.file().get());
    if (!added) {
        replaced_.push_back(std::move(found->second));
    }
    found->second = std::move(entry);
    // Decoded for this frame, so not idle: were it dropped at its end, the next frame would decode it again.
    found->second.last_frame = frame_;
}

void TextureCache::want(const Picture& picture, float scale) {
    const int halvings = halvings_for(picture.size(), scale);
    if (lacks(picture, halvings)) {
        wanted_.emplace_back(picture, halvings);
    }
}

void TextureCache::decode_wanted() {
    // The sharpest that the frame asks for, once.
    std::ranges::sort(wanted_, {},
                      [](const auto& wanted) { return std::pair(wanted.first.file().get(), wanted.second); });
    const auto [first, last] =
        std::ranges::unique(wanted_, {}, [](const auto& wanted) { return wanted.first; });
    wanted_.erase(first, last);
    if (wanted_.size() > 1) {
        std::vector<Decoded> decoded(wanted_.size());
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t index = next++; index < wanted_.size(); index = next++) {
                decoded[index] = decode(wanted_[index].first, wanted_[index].second);
            }
        };
        {
            const size_t cores = std::max(1u, std::thread::hardware_concurrency());
            std::vector<std::jthread> helpers(std::min(wanted_.size(), cores) - 1);
            for (std::jthread& helper : helpers) {
                helper = std::jthread(work);
            }
            work();
        }
        for (size_t index = 0; index < wanted_.size(); ++index) {
            keep(wanted_[index].first, upload(wanted_[index].first, std::move(decoded[index])));
        }
    }
    wanted_.clear();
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

TextureCache::Decoded TextureCache::decode(const Picture& picture, int halvings) {
    std::optional<Bitmap> bitmap = Bitmap::from_png(picture.file()->png);
    if (bitmap) {
        bitmap->premultiply();
        for (int step = 0; step < halvings; ++step) {
            bitmap = bitmap->halved();
        }
    }
    const bool opaque = bitmap && bitmap->opaque();
    return {std::move(bitmap), halvings, opaque};
}

TextureCache::Entry TextureCache::upload(const Picture& picture, Decoded decoded) {
    if (!decoded.bitmap) {
        support::log::error("the picture {} is damaged", picture.name());
        decoded.bitmap = Bitmap{{1, 1}, {glm::u8vec4(0)}};
    }
    const Bitmap& bitmap = *decoded.bitmap;
    Entry entry{.file = picture.file(), .halvings = decoded.halvings, .opaque = decoded.opaque};
    entry.bytes = bitmap.pixels.size() * 4;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Otherwise Mesa sets memory aside for mipmaps that most pictures never get.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return entry;
}

} // namespace engine
