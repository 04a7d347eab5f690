/*
 * Gathers what objects add into the lists of one frame, leaving out quads and texts that are too
 * faint or, on the canvas, out of sight. `begin` must come before the adds, as it empties the
 * lists and sets the window size that they are tested against. Each list keeps the order of
 * adding.
 */
#include "engine/draw/frame.h"

#include "engine/draw/frame_items.h"
#include "engine/draw/letters.h"

namespace engine {
namespace {

/// Drops what nobody would see, so that its picture is not even decoded.
void add(Frame::Items& items, const Placement& placement, const Rect& area, float alpha, auto&& content) {
    // Alphas of 0.04 and 0.04 multiply to 0.0016, below the limit of about 0.00195.
    if (alpha * placement.tint.a < 1 / 512.f) {
        return;
    }
    // In space the camera decides what is in view, and it may be set after the item is added.
    if (placement.in_3d) {
        items.space.push_back({placement, std::forward<decltype(content)>(content)});
        return;
    }
    const Rect shown = Rect::around({0, 0}, items.visible).intersection(placement.clip);
    if (!area.transformed(placement.transform).intersection(shown).empty()) {
        items.canvas.push_back({placement, std::forward<decltype(content)>(content)});
    }
}

} // namespace

Frame::Frame() : items_(std::make_unique<Items>()) {}

// Defined here, where `Items` is complete, as `unique_ptr` must delete it.
Frame::~Frame() = default;

void Frame::begin(Vec2 visible, double time) {
    items_->visible = visible;
    items_->time = time;
    items_->canvas.clear();
    items_->space.clear();
    items_->meshes.clear();
    items_->camera.reset();
}

void Frame::add_quad(const Placement& placement, const Quad& quad) {
    add(*items_, placement, quad.area, quad.color.a, quad);
}

void Frame::add_text(const Placement& placement, std::shared_ptr<const TextLayout> text, Color color,
                     size_t characters) {
    const TextLayout::Lines& lines = text->lines();
    if (lines.letters.empty()) {
        return;
    }
    // Room for what reaches beyond the bounds: font size 40, outline 3 and drop 2 give 25 on each
    // side.
    const float margin = lines.font_size / 2 + lines.style.outline + lines.style.drop;
    add(*items_, placement, {lines.bounds.min - margin, lines.bounds.max + margin}, color.a,
        TextItem{std::move(text), color, characters});
}

// Sprites skip the tests for alpha and area.
void Frame::add_sprites(const Placement& placement, Sprites sprites) {
    if (!sprites.all.empty()) {
        (placement.in_3d ? items_->space : items_->canvas).push_back({placement, std::move(sprites)});
    }
}

void Frame::add_mesh(const Placement& placement, std::shared_ptr<const MeshData> mesh,
                     const Material& material) {
    items_->meshes.push_back({placement, std::move(mesh), material});
}

void Frame::set_camera(Vec3 position, const Quat& rotation, const Viewpoint& viewpoint) {
    items_->camera = CameraItem{viewpoint, position, rotation};
}

} // namespace engine
