/*
 * Draws a frame by sorting the canvas items by layer, dropping those hidden under a covering
 * picture and then taking one of three paths: given areas only, the whole without kept pictures,
 * or the whole with pictures of its unchanging parts. On each path `draw_layers` lays the ground,
 * if one is still needed, and the items over it. Positions handed to the underlay and overlay
 * count within the trimmed canvas, so trimming has to come first. Space and textures are told of
 * the frame's end whichever path was taken.
 */
#include "engine/draw/renderer.h"

#include <algorithm>

#include "engine/draw/item_bounds.h"

namespace engine {
namespace {

// The result points into `items`, which must outlive it and stay unchanged. The sort is stable, so
// items of one layer keep the order in which they were given.
Renderer::Canvas by_layer(const std::vector<FlatItem>& items) {
    Renderer::Canvas sorted;
    sorted.reserve(items.size());
    for (const FlatItem& item : items) {
        sorted.push_back(&item);
    }
    std::ranges::stable_sort(sorted, {}, [](const FlatItem* item) { return item->placement.layer; });
    return sorted;
}

} // namespace

void Renderer::draw(const Frame::Items& items, glm::ivec2 pixels, const std::optional<std::vector<Rect>>& only,
                    bool keeping) {
    flat_.begin(items.visible, pixels);
    glViewport(0, 0, pixels.x, pixels.y);
    // Colours are premultiplied, hence the source factor of one. A source with an alpha of 0 is
    // simply added to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Canvas canvas = by_layer(items.canvas);
    if (items.camera) {
        // With a camera, space takes the place of the ground, and canvas items on negative layers
        // are left out.
        std::erase_if(canvas, [](const FlatItem* item) { return item->placement.layer < 0; });
    }
    const auto cover = find_cover(canvas);
    const bool covered = cover != canvas.rend();
    if (covered) {
        // A reverse iterator's `base()` is one past its item, so the cover itself stays. With the
        // cover at index 2 of five items, `base()` is at 3, indices 0 and 1 go, and three items
        // remain. `covered` is settled earlier because erasing invalidates `cover`.
        canvas.erase(canvas.begin(), cover.base() - 1);
    }
    const Rect screen = Rect::around({0, 0}, items.visible);
    // Draws `count` items from `first`, within `area`, perhaps upside down as a picture to copy into the window.
    const auto draw_part = [&](size_t first, size_t count, bool ground_laid, const Rect& area,
                               bool upside_down = false) {
        const auto begin = canvas.begin() + static_cast<std::ptrdiff_t>(first);
        // Both switches may only be turned back once the items are drawn, which the flush at the
        // end of `draw_layers` ensures.
        if (upside_down) {
            gl::draw_upside_down(true);
            flat_.turn_upside_down(true);
        }
        draw_layers(items, pixels, Canvas(begin, begin + static_cast<std::ptrdiff_t>(count)), ground_laid,
                    area);
        if (upside_down) {
            flat_.turn_upside_down(false);
            gl::draw_upside_down(false);
        }
    };
    if (only && !items.camera) {
        if (overlay_.skip(canvas)) {
            underlay_.skip(canvas);
            draw_layers(items, pixels, canvas, covered, screen);
        } else {
            // What lies below all ambient motion is copied from its picture, and the rest drawn over it.
            const size_t kept = underlay_.lay_within(canvas, covered, items.visible, pixels,
                                                     textures_.uploads(), draw_part);
            const Canvas above(canvas.begin() + static_cast<std::ptrdiff_t>(kept), canvas.end());
            for (const Rect& area : *only) {
                // A copied picture counts as ground. Otherwise `draw_layers` would clear the area
                // to black and wipe it out again.
                if (kept > 0) {
                    underlay_.copy_within(flat_.pixels_of(area));
                }
                draw_layers(items, pixels, above, covered || kept > 0, area);
            }
        }
    } else if (items.camera || !keeping) {
        underlay_.skip(canvas);
        if (items.camera) {
            overlay_.let_go();
        } else {
            overlay_.skip(canvas);
        }
        draw_layers(items, pixels, canvas, covered, screen);
    } else {
        const size_t kept = underlay_.lay(canvas, covered, items.visible, pixels, textures_.uploads(), draw_part);
        const Overlay::Draw draw_still = [&](size_t first, size_t count, const Rect& area) {
            draw_part(first, count, true, area);
        };
        const Overlay::Run still =
            overlay_.lay(canvas, kept, items.visible, pixels, textures_.uploads(), draw_still);
        // The items below the still ones, the picture of those, and the items above it.
        const size_t under = still.count > 0 ? still.first : canvas.size();
        // With ten items, four kept, and two still ones from index 7, this draws 4 to 6, the
        // overlay brings 7 and 8, and item 9 follows. Without still items, `under` is 10 and
        // everything from 4 on is drawn here. The counts are unsigned, so `still.first` must not
        // be less than `kept`.
        draw_part(kept, under - kept, covered || kept > 0, screen);
        if (still.count > 0) {
            overlay_.compose(draw_still);
            const size_t over = still.first + still.count;
            draw_part(over, canvas.size() - over, true, screen);
        }
    }
    // Called in frames without a camera too, since that is how the space painter counts its idle
    // frames.
    space_.end_frame();
    textures_.end_frame();
}

void Renderer::draw_layers(const Frame::Items& items, glm::ivec2 pixels, const Canvas& canvas, bool covered,
                           const Rect& area) {
    flat_.limit_to(area);
    if (items.camera && !covered) {
        want_space_textures(items);
        space_.draw(items, pixels);
    } else if (!covered) {
        const glm::ivec4 box = flat_.pixels_of(area);
        // `glClear` heeds the scissor box, so what was drawn outside the area survives.
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z, box.w);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const View view = View::of_canvas(items.visible);
    const bool whole = area == Rect::around({0, 0}, items.visible);
    for (const FlatItem* item : canvas) {
        // Where only part of the window is drawn, what lies elsewhere costs nothing.
        if (!whole) {
            // An item without known bounds is drawn in any case.
            const std::optional<Rect> bounds = bounds_of(*item);
            if (bounds && bounds->intersection(area).empty()) {
                continue;
            }
        }
        flat_.draw(*item, view);
    }
    // Quads still waiting belong to this area and must be drawn before the next call sets another
    // limit.
    flat_.flush();
}

Renderer::Canvas::reverse_iterator Renderer::find_cover(Canvas& canvas) {
    auto top = canvas.rbegin();
    while (top != canvas.rend()) {
        // Whether a picture hides what lies below it is known once it is decoded, so the pictures down to
        // the next one that might are decoded together.
        const auto candidate = std::find_if(top, canvas.rend(),
                                            [&](const FlatItem* item) { return flat_.covers_screen(*item); });
        const auto below = candidate == canvas.rend() ? candidate : std::next(candidate);
        // With c and e as candidates among a to e, bottom to top, e is decoded first. Only if it
        // turns out not to hide everything do d and c follow. `top` ends up past the candidate, so
        // each round moves on, and an empty canvas decodes nothing.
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
    // OpenGL delivers the bottom row first, while the bitmap starts at the top. Of five rows, 0
    // and 4 trade places, then 1 and 3, and the middle one stays.
    for (int y = 0; y < pixels.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(pixels.y - 1 - y));
    }
    for (glm::u8vec4& pixel : bitmap.pixels) {
        // Blending leaves arbitrary alpha values behind, but the picture of a window is opaque.
        pixel.a = 255;
    }
    return bitmap;
}

} // namespace engine
