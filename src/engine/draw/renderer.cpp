#include "engine/draw/renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<const FlatItem*> by_layer(const std::vector<FlatItem>& items) {
    std::vector<const FlatItem*> sorted;
    sorted.reserve(items.size());
    for (const FlatItem& item : items) {
        sorted.push_back(&item);
    }
    std::ranges::stable_sort(sorted, {}, [](const FlatItem* item) { return item->placement.layer; });
    return sorted;
}

} // namespace

void Renderer::draw(const Frame& frame, glm::ivec2 pixels) {
    const Frame::Items& items = frame.items();
    flat_.begin(items.visible, pixels);
    glViewport(0, 0, pixels.x, pixels.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<const FlatItem*> canvas = by_layer(items.canvas);
    if (items.camera) {
        std::erase_if(canvas, [](const FlatItem* item) { return item->placement.layer < 0; });
    }
    // All at once, so that a picture that covers the rest is decoded beside the others.
    for (const FlatItem* item : canvas) {
        flat_.want(*item);
    }
    textures_.decode_wanted();
    const auto cover = std::find_if(canvas.rbegin(), canvas.rend(),
                                    [&](const FlatItem* item) { return flat_.hides_everything(*item); });
    const bool covered = cover != canvas.rend();
    if (covered) {
        canvas.erase(canvas.begin(), cover.base() - 1);
    }
    if (items.camera && !covered) {
        want_space_textures(items);
        space_.draw(items, pixels);
    } else if (!covered) {
        gl::clear(Color::rgb(0x000000));
    }

    const View view = View::of_canvas(items.visible);
    for (const FlatItem* item : canvas) {
        flat_.draw(*item, view);
    }
    flat_.flush();
    space_.end_frame();
    textures_.end_frame();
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
