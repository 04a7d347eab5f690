#pragma once

#include "engine/draw/text_layout.h"
#include "engine/ui/image.h"

namespace engine {

/// Any of left, right, top, bottom and center.
struct Alignment {
    Vec2 side{0};
};

/// Shows a text in its object's rectangle.
class Text : public Graphic, public TextStyle {
public:
    /// The text as it is set at the moment.
    const TextLayout& layout();

    std::string text;
    Alignment align;
    /// How many characters are drawn, for typing a text out; negative is all.
    int revealed = -1;

private:
    void draw(Frame& frame, const Placement& placement) override;

    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 box{0};
        bool operator==(const Setting&) const = default;
    };

    Setting setting_;
    std::shared_ptr<const TextLayout> layout_;
};

} // namespace engine
