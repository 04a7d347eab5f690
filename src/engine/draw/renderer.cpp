#include "engine/draw/renderer.h"

#include <algorithm>

namespace engine {
namespace {

Renderer::Canvas by_layer(const std::vector<FlatItem>& items) {
    Renderer::Canvas sorted;
    sorted.reserve(items.size());
    for (const FlatItem& item : items) {
        sorted.push_back(&item);
    }
    std::ranges::stable_sort(sorted, {}, [](const FlatItem* item) { return item->placement.layer; });
    return sorted;
}

/// How many items at the bottom of the canvas are as they were.
size_t unchanged(const Renderer::Canvas& canvas, const std::vector<FlatItem>& before) {
    size_t count = 0;
    while (count < std::min(canvas.size(), before.size()) && *canvas[count] == before[count]) {
        ++count;
    }
    return count;
}

} // namespace

Renderer::Still::Still(glm::ivec2 pixels) : pixels(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::draw(const Frame& frame, glm::ivec2 pixels) {
    const Frame::Items& items = frame.items();
    flat_.begin(items.visible, pixels);
    glViewport(0, 0, pixels.x, pixels.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Canvas canvas = by_layer(items.canvas);
    if (items.camera) {
        std::erase_if(canvas, [](const FlatItem* item) { return item->placement.layer < 0; });
    }
    const auto cover = find_cover(canvas);
    const bool covered = cover != canvas.rend();
    if (covered) {
        canvas.erase(canvas.begin(), cover.base() - 1);
    }
    const View view = View::of_canvas(items.visible);
    size_t from = 0;
    if (covered) {
        from = draw_still(canvas, items.visible, pixels, view);
    } else if (items.camera) {
        want_space_textures(items);
        space_.draw(items, pixels);
    } else {
        gl::clear(Color::rgb(0x000000));
    }
    last_.clear();
    if (covered) {
        for (const FlatItem* item : canvas) {
            last_.push_back(*item);
        }
    }
    last_visible_ = items.visible;
    last_pixels_ = pixels;

    for (size_t index = from; index < canvas.size(); ++index) {
        flat_.draw(*canvas[index], view);
    }
    flat_.flush();
    space_.end_frame();
    textures_.end_frame();
}

size_t Renderer::draw_still(const Canvas& canvas, Vec2 visible, glm::ivec2 pixels, const View& view) {
    const bool kept = still_ && still_->pixels == pixels && still_->visible == visible &&
                      unchanged(canvas, still_->items) == still_->items.size();
    if (!kept) {
        // What stayed as it was since the last frame will likely stay a while longer.
        const size_t stays =
            last_pixels_ == pixels && last_visible_ == visible ? unchanged(canvas, last_) : 0;
        if (stays == 0) {
            still_.reset();
            return 0;
        }
        if (!still_ || still_->pixels != pixels) {
            still_.emplace(pixels);
        }
        still_->visible = visible;
        still_->items.assign(last_.begin(), last_.begin() + static_cast<std::ptrdiff_t>(stays));
        glBindFramebuffer(GL_FRAMEBUFFER, still_->framebuffer);
        for (size_t index = 0; index < stays; ++index) {
            flat_.draw(*canvas[index], view);
        }
        flat_.flush();
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return still_->items.size();
}

Renderer::Canvas::reverse_iterator Renderer::find_cover(Canvas& canvas) {
    auto top = canvas.rbegin();
    while (top != canvas.rend()) {
        // Whether a picture hides what lies below it is known once it is decoded, so the pictures down to
        // the next one that might are decoded together.
        const auto candidate =
            std::find_if(top, canvas.rend(), [&](const FlatItem* item) { return flat_.covers_screen(*item); });
        const auto below = candidate == canvas.rend() ? candidate : std::next(candidate);
        for (; top != below; ++top) {
            flat_.want(**top);
        }
        textures_.decode_wanted();
        if (candidate == canvas.rend() || flat_.hides_everything(**candidate)) {
            return candidate;
        }
    }
    return canvas.rend();
}

void Renderer::want_space_textures(const Frame::Items& items) {
    for (const FlatItem& item : items.space) {
        flat_.want(item);
    }
    for (const MeshItem& mesh : items.meshes) {
        if (mesh.material.picture) {
            textures_.want(mesh.material.picture, TextureCache::any_scale);
        }
    }
    textures_.decode_wanted();
}

Bitmap Renderer::read_back(glm::ivec2 pixels) const {
    Bitmap bitmap{pixels, std::vector<glm::u8vec4>(pixels.x * pixels.y)};
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * pixels.x; };
    for (int y = 0; y < pixels.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(pixels.y - 1 - y));
    }
    for (glm::u8vec4& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

} // namespace engine
