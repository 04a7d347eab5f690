#pragma once

#include "client/core/screen.h"

namespace client {

/// Lays the battle out for the window's shape. At 16:9 and wider everything stays where the scene has it. In a
/// taller window the name plates, buttons and badges keep to its edges and the board grows as far as the card and
/// move panels beside it leave room; in one that is about square or upright the commanders sit above and below it.
class Battle_WindowShape : public Component {
public:
    /// How many times the size the scene gives it the board has in the present window.
    static float board_growth();

    Object Board, PlayerSide, EnemySide, Buttons, Badges;

private:
    struct Pose {
        Object object;
        Vec3 position, scale;
    };

    void on_create() override;
    void on_late_frame() override;
    void arrange();

    /// As the scene has them: the two commanders, each with its platform, portrait and plate, then the rest.
    std::vector<Pose> drawn_;
    Vec2 arranged_for_{0};
};

} // namespace client
