#pragma once

#include "client/battle/model/field_players.h"

namespace client {

/// The centre of a square on the 3D board.
Vec3 stage_position(Square square);

/// The one camera of the 3D board, which flies from pose to pose. While it is off, the flat board shows.
class Tavrinel_CameraHandler : public Component {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation = no_rotation;
    };

    /// The whole board from behind a side.
    static Pose top_view(Side side);
    /// All of these places, from beside the line between the first two and from above the figures.
    static Pose view_of(const std::vector<Vec3>& places, Side side);

    void set_Camera(const Pose& pose) const;
    /// From wherever it is; from the side's top view when it was off.
    Routine fly_to(Pose pose, float seconds, Side side) const;
    void set_View2D() const { StageCamera.hide(); }
    bool is_on() const { return StageCamera.active(); }

    Object StageCamera;
};

} // namespace client
