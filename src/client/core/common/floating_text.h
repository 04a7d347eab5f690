#pragma once

#include "client/core/game.h"
#include "engine/ui/text.h"

namespace client {

/// A number or a word that hangs in the 3D world for `LifeTime` seconds, its back to the camera.
class FloatingText : public Component {
public:
    void SetText(const std::string& text);

    float LifeTime = 1;
    /// Fades out over the last second.
    bool FadeEnd = false;
    Color TextColor{1, 1, 1, 1};
    float alpha = 1;

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    Ref<Text> textMesh;
    double timeTemp = 0;
};

} // namespace client
