#pragma once

#include "engine/core/component.h"
#include "engine/scene/template.h"

namespace engine {

class Text;

/// A number or a word shown in the 3D world for `LifeTime` seconds, turned to whichever camera is in use.
/// With `FadeEnd` its last second fades out.
class FloatingText : public Component {
public:
    /// Its own object's text, unless it is given another.
    Ref<Text> textMesh;
    float LifeTime = 1;
    bool FadeEnd = false;
    Color TextColor;
    float alpha = 1;

    void SetText(std::string text);

private:
    void on_create() override;
    void on_start() override;
    void on_late_frame() override;

    double timeTemp = 0;
};

/// Shows off the floating texts: a press on a `Collider` within `reach` of the camera leaves a copy of entry
/// `index` of `TextFloat` there, which says "+" and a number.
class Spawner : public Component {
public:
    std::vector<Template> TextFloat;
    int index = 0;
    float LifeTime = 5;
    float reach = 100;
    /// Names the entry in use.
    Ref<Text> label;

    void choose(int entry) { index = entry; }

private:
    void on_frame() override;
};

} // namespace engine
