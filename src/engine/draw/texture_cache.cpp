#include "engine/draw/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "support/log.h"

namespace engine {
namespace {

/// Above this, textures that have been idle for a while are freed.
constexpr size_t budget = 16 << 20;
constexpr long idle_frames = 90;

/// Plain bilinear sampling skips no texel down to this scale, and costs half as much as mipmaps.
constexpr float smallest_plain_scale = 0.5f;

/// Levels below the picture itself; the last of a picture of 512 pixels is 2 wide.
constexpr size_t most_mipmaps = 8;

/// How often a picture can be halved and still have a texel for each pixel on screen.
int halvings_for(Vec2 size, float scale) {
    constexpr float worth_halving = 128 * 128;
    if (scale == TextureCache::any_scale || size.x * size.y <= worth_halving) {
        return 0;
    }
    return scale <= 0.25f ? 2 : scale < 0.5f ? 1 : 0;
}

/// Whether a texture so often halved is drawn so small that it has to be sampled from its mipmaps.
bool minified(float scale, int halvings) {
    return scale * float(1 << halvings) < smallest_plain_scale;
}

} // namespace

TextureCache::Texture TextureCache::get(const Picture& picture, float scale) {
    if (const int halvings = halvings_for(picture.size(), scale); lacks(picture, halvings, scale)) {
        const int sharpest = sharpest_of(picture, halvings);
        keep(picture, upload(picture, decode(picture, sharpest, minified(scale, sharpest))));
    }
    Entry& entry = entries_.at(picture.file().get());
    entry.last_frame = frame_;
    return {entry.texture, entry.opaque, minified(scale, entry.halvings)};
}

bool TextureCache::lacks(const Picture& picture, int halvings, float scale) const {
    const auto found = entries_.find(picture.file().get());
    if (found == entries_.end() || found->second.file.expired()) {
        return true;
    }
    const Entry& entry = found->second;
    return entry.halvings > halvings || (minified(scale, entry.halvings) && !entry.has_mipmaps);
}

int TextureCache::sharpest_of(const Picture& picture, int halvings) const {
    const auto found = entries_.find(picture.file().get());
    return found == entries_.end() || found->second.file.expired() ? halvings
                                                                   : std::min(halvings, found->second.halvings);
}

void TextureCache::keep(const Picture& picture, Entry entry) {
    const auto [found, added] = entries_.try_emplace(picture.file().get());
    if (!added) {
        replaced_.push_back(std::move(found->second));
    }
    found->second = std::move(entry);
    ++uploads_;
    // Decoded for this frame, so not idle: were it dropped at its end, the next frame would decode it again.
    found->second.last_frame = frame_;
}

void TextureCache::want(const Picture& picture, float scale) {
    if (lacks(picture, halvings_for(picture.size(), scale), scale)) {
        // Drawn at any scale, it needs all its pixels and mipmaps as well.
        wanted_.push_back({picture, scale == any_scale ? std::numeric_limits<float>::infinity() : scale, scale});
    } else {
        // Also when the frame lays it from a picture kept of it rather than drawing it (see `Overlay`).
        entries_.at(picture.file().get()).last_frame = frame_;
    }
}

void TextureCache::decode_wanted() {
    // The sharpest that the frame asks for, once, with mipmaps if it is drawn small anywhere as well.
    std::ranges::sort(wanted_, {}, [](const Wanted& wanted) {
        return std::pair(wanted.picture.file().get(), -wanted.largest);
    });
    for (auto same = wanted_.begin(); same != wanted_.end();) {
        const auto others = std::find_if(same, wanted_.end(),
                                         [&](const Wanted& wanted) { return wanted.picture != same->picture; });
        same->smallest = std::ranges::min(std::ranges::subrange(same, others), {}, &Wanted::smallest).smallest;
        same = others;
    }
    const auto [first, last] = std::ranges::unique(wanted_, {}, &Wanted::picture);
    wanted_.erase(first, last);
    if (wanted_.size() > 1) {
        std::vector<int> halvings;
        for (const Wanted& wanted : wanted_) {
            halvings.push_back(sharpest_of(wanted.picture, halvings_for(wanted.picture.size(), wanted.largest)));
        }
        // Helpers decode while this thread makes the textures of those that are done, so that the frame
        // waits for the decoding or for the textures, whichever takes longer, rather than for both.
        std::vector<Decoded> decoded(wanted_.size());
        std::atomic<size_t> next = 0;
        std::mutex mutex;
        std::condition_variable done;
        std::vector<size_t> finished;
        const auto decode_at = [&](size_t index) {
            const Wanted& wanted = wanted_[index];
            decoded[index] = decode(wanted.picture, halvings[index], minified(wanted.smallest, halvings[index]));
        };
        const auto work = [&] {
            for (size_t index = next++; index < wanted_.size(); index = next++) {
                decode_at(index);
                const std::lock_guard lock(mutex);
                finished.push_back(index);
                done.notify_one();
            }
        };
        const auto make_texture = [&](size_t index) {
            keep(wanted_[index].picture, upload(wanted_[index].picture, std::move(decoded[index])));
        };
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers(std::clamp<size_t>(wanted_.size(), 1, std::max<size_t>(cores - 1, 1)));
        for (std::jthread& helper : helpers) {
            helper = std::jthread(work);
        }
        for (size_t made = 0; made < wanted_.size();) {
            std::unique_lock lock(mutex);
            if (finished.empty() && next < wanted_.size() && helpers.size() + 1 >= cores) {
                // Every core has a picture already: this one takes the next rather than wait.
                lock.unlock();
                if (const size_t index = next++; index < wanted_.size()) {
                    decode_at(index);
                    make_texture(index);
                    ++made;
                }
                continue;
            }
            done.wait(lock, [&] { return !finished.empty(); });
            const std::vector<size_t> ready = std::exchange(finished, {});
            lock.unlock();
            for (const size_t index : ready) {
                make_texture(index);
            }
            made += ready.size();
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

TextureCache::Decoded TextureCache::decode(const Picture& picture, int halvings, bool with_mipmaps) {
    std::optional<Bitmap> bitmap = Bitmap::from_png(picture.file()->png, Bitmap::Alpha::premultiplied);
    std::vector<Bitmap> mipmaps;
    if (bitmap) {
        for (int step = 0; step < halvings; ++step) {
            bitmap = bitmap->halved();
        }
        // Here rather than by OpenGL, which on a software renderer waits for all that is being drawn.
        for (const Bitmap* level = &*bitmap; with_mipmaps && level->size != glm::ivec2(1) &&
                                             mipmaps.size() < most_mipmaps;
             level = &mipmaps.back()) {
            mipmaps.push_back(level->next_mipmap());
        }
    }
    const bool opaque = bitmap && bitmap->opaque();
    return {std::move(bitmap), std::move(mipmaps), halvings, opaque, with_mipmaps};
}

TextureCache::Entry TextureCache::upload(const Picture& picture, Decoded decoded) {
    if (!decoded.bitmap) {
        support::log::error("the picture {} is damaged", picture.name());
        decoded.bitmap = Bitmap{{1, 1}, {glm::u8vec4(0)}};
    }
    Entry entry{.file = picture.file(),
                .halvings = decoded.halvings,
                .opaque = decoded.opaque,
                .has_mipmaps = decoded.with_mipmaps};
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Otherwise Mesa sets memory aside for mipmaps that most pictures never get.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(decoded.mipmaps.size()));
    for (int level = 0; level <= int(decoded.mipmaps.size()); ++level) {
        const Bitmap& bitmap = level == 0 ? *decoded.bitmap : decoded.mipmaps[level - 1];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
        entry.bytes += bitmap.pixels.size() * 4;
    }
    return entry;
}

} // namespace engine
