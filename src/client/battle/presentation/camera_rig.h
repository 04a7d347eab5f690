#pragma once

#include "client/battle/presentation/stage_board.h"

namespace client {

/// The one camera of the 3D board, which flies from pose to pose. While it is off, the flat board shows.
class Tavrinel_CameraHandler : public Component {
public:
    /// The whole board from behind a side.
    static CameraPose top_view(Side side);
    /// The best view of these subjects, given the figures that are not in focus.
    CameraPose view_of(const std::vector<Pillar>& subjects) const;

    void set_Camera(const CameraPose& pose);
    /// From wherever it is. A newer flight or `set_Camera` ends this one.
    Running fly_to(const CameraPose& pose, float seconds);
    void set_View2D();

    bool is_on() const { return StageCamera.active(); }
    const CameraPose& pose() const { return pose_; }

    Object StageCamera;

private:
    Routine fly(CameraPose from, CameraPose to, float seconds);
    void place(const CameraPose& pose);

    CameraPose pose_;
    Running flight_;
};

} // namespace client
