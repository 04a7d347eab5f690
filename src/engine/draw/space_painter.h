#pragma once

#include <span>

#include "engine/draw/flat_painter.h"
#include "engine/draw/mesh_painter.h"
#include "engine/draw/space_target.h"

namespace engine {

/// Draws what a frame's camera sees: solid meshes, the sky, and then all that is see-through.
class SpacePainter {
public:
    SpacePainter(TextureCache& textures, FlatPainter& flat) : flat_(flat), meshes_(textures) {}

    /// Fills the window.
    void draw(const Frame::Items& items, glm::ivec2 pixels);
    /// Gives the large buffers back once the game has left 3D.
    void end_frame();

private:
    /// A mesh or a flat item in the order of drawing.
    struct Entry {
        int layer = 0;
        float distance = 0;
        const MeshItem* mesh = nullptr;
        const FlatItem* flat = nullptr;
    };

    static void add_flat_entries(const Frame::Items& items, std::vector<Entry>& entries);
    void draw_sky(const CameraItem& camera, Vec2 visible);
    void draw_see_through(std::span<const Entry> entries, const View& view);

    FlatPainter& flat_;
    MeshPainter meshes_;
    SpaceTarget target_;
    int idle_frames_ = 0;
};

} // namespace engine
