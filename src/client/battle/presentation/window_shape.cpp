#include "client/battle/presentation/window_shape.h"

namespace client {

namespace {

/// The canvas of the battle scenes, and the half widths of the board with its frame and of its squares.
constexpr Vec2 canvas{2560, 1440};
constexpr float board_half = 720, squares_half = 696;
/// A name plate's height with its margin from the window's edge, and the gap kept to the board.
constexpr float plate_room = 206;
/// The inner edge of the card and move panels beside the board, which no square may reach under.
constexpr float panels_edge = 721;
/// The height of a commander's row above or below the board, with its margins.
constexpr float row_room = 380;

struct Layout {
    float growth = 1;
    bool stacked = false;
};

Layout layout_for(Vec2 visible) {
    const float top = visible.y / 2;
    const float growth =
        std::clamp(std::min(top - plate_room, panels_edge * board_half / squares_half) / board_half, 1.f,
                   top * 2 / canvas.y);
    // Where rows fit above and below the board, the commanders move there and leave its sides to the panels.
    return {growth, top - row_room >= board_half * growth && visible.x < visible.y * 1.2f};
}

} // namespace

float Battle_WindowShape::board_growth() {
    return layout_for(world().visible_size()).growth;
}

void Battle_WindowShape::on_create() {
    for (const Object& side : {PlayerSide, EnemySide}) {
        drawn_.push_back({side, side.local_position(), side.scale()});
        for (const Object& part : side.children()) {
            drawn_.push_back({part, part.local_position(), part.scale()});
        }
    }
    for (const Object& other : {Board, Buttons, Badges}) {
        drawn_.push_back({other, other.local_position(), other.scale()});
    }
    arrange();
}

void Battle_WindowShape::on_late_frame() {
    if (world().visible_size() != arranged_for_) {
        arrange();
    }
}

void Battle_WindowShape::arrange() {
    arranged_for_ = world().visible_size();
    for (const Pose& pose : drawn_) {
        pose.object.set_local_position(pose.position);
        pose.object.set_scale(pose.scale);
    }
    const Layout layout = layout_for(arranged_for_);
    const float top = arranged_for_.y / 2;
    Board.set_scale(Vec3(layout.growth, layout.growth, 1));
    // The commander's parts: platform, portrait and plate, which lies below the player's and above the enemy's.
    const auto parts = [](const Object& side) { return side.children(); };
    for (const Object& side : {PlayerSide, EnemySide}) {
        const float toward = side == PlayerSide ? -1.f : 1.f;
        const std::vector<Object> part = parts(side);
        if (layout.stacked) {
            // A row at the window's edge: the portrait, smaller, with the plate beside it.
            side.set_local_position({toward * 640, toward * (top - 190), 0});
            part[0].set_local_position({-300, -100, 0});
            part[0].set_scale(Vec3(0.6f, 0.6f, 1));
            part[1].set_local_position({-300, 20, 0});
            part[1].set_scale(part[1].scale() * Vec3(0.6f, 0.6f, 1));
            part[2].set_local_position({120, 0, 0});
        } else {
            // The plate goes to the edge, and the portrait half as far.
            const Vec3 plate = part[2].local_position();
            const float shift = std::max(0.f, top - 113 - std::abs(plate.y)) * toward;
            part[2].set_local_position(plate + Vec3(0, shift, 0));
            for (int i : {0, 1}) {
                part[i].set_local_position(part[i].local_position() + Vec3(0, shift / 2, 0));
            }
        }
    }
    const Vec3 buttons = Buttons.local_position(), badges = Badges.local_position();
    Buttons.set_local_position({buttons.x, std::max(buttons.y, top - 84), 0});
    Badges.set_local_position({badges.x, std::min(badges.y, 110 - top), 0});
}

ENGINE_COMPONENT(Battle_WindowShape, Board, PlayerSide, EnemySide, Buttons, Badges);

} // namespace client
