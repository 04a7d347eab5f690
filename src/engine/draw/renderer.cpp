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
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    std::vector<const FlatItem*> canvas = by_layer(items.canvas);
    const auto cover = std::find_if(canvas.rbegin(), canvas.rend(),
                                    [&](const FlatItem* item) { return flat_.hides_everything(*item); });
    if (cover != canvas.rend()) {
        canvas.erase(canvas.begin(), cover.base() - 1);
    }
    draw_canvas(canvas, items.visible);
    textures_.end_frame();
}

void Renderer::draw_canvas(std::span<const FlatItem* const> items, Vec2 visible) {
    // z neither sorts nor clips in 2D.
    const Mat4 projection = compose(Vec3(0), no_rotation, {2.f / visible, 0});
    glEnable(GL_SCISSOR_TEST);
    for (const FlatItem* item : items) {
        flat_.draw(*item, projection);
    }
    flat_.flush();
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
