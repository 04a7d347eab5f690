#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

class TextLayout;
struct Material;
struct MeshData;
struct Sprites;
struct Viewpoint;

/// Where and how an object is drawn, as inherited from its ancestors.
struct Placement {
    Mat4 transform{1};
    Color tint;
    /// In 2D, things are drawn by layer and then in the order in which they were added. A 3D camera
    /// covers the negative layers. In 3D, pictures and texts of a positive layer show through meshes.
    int layer = 0;
    /// In canvas units; 2D only.
    Rect clip = Rect::everything();
    bool in_3d = false;
    /// Only the backdrop's slow motion changes it, which may be shown at a lower rate while nothing else
    /// changes.
    bool ambient = false;

    bool operator==(const Placement&) const = default;
};

enum class Blend { normal, add };

/// A rectangle of the object's x-y plane, filled with part of a picture or, without one, with a colour.
struct Quad {
    Rect area;
    Picture picture;
    /// (0, 0) is the picture's bottom left corner. `min` may exceed `max` to mirror it.
    Rect uv{{0, 0}, {1, 1}};
    Color color;
    Blend blend = Blend::normal;

    bool operator==(const Quad&) const = default;
};

/// Everything that one picture of the game shows. Objects fill it and the renderer draws it.
class Frame {
public:
    Frame();
    ~Frame();

    /// Empties the frame. `visible` is the size of the window in canvas units; `time` is in seconds and
    /// paces the ambient motion.
    void begin(Vec2 visible, double time = 0);

    void add_quad(const Placement& placement, const Quad& quad);
    /// Shows only the first `characters`, for texts that are typed out.
    void add_text(const Placement& placement, std::shared_ptr<const TextLayout> text, Color color,
                  size_t characters);
    void add_sprites(const Placement& placement, Sprites sprites);
    void add_mesh(const Placement& placement, std::shared_ptr<const MeshData> mesh, const Material& material);

    /// Without a camera nothing in 3D is drawn.
    void set_camera(Vec3 position, const Quat& rotation, const Viewpoint& viewpoint);

    struct Items;
    Items& items() const { return *items_; }

private:
    std::unique_ptr<Items> items_;
};

} // namespace engine
