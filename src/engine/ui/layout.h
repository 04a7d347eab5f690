#pragma once

#include "engine/core/component.h"

namespace engine {

struct Anchor;
struct Attribute;

/// Any of left, right, top, bottom, center, fill, fill_x, fill_y and screen.
void read(Anchor& anchor, const Attribute& from);

/// Keeps its object as large as the window, whatever its shape: `anchor="screen"`.
class ScreenFill : public Component {
    void on_create() override { on_late_frame(); }
    void on_late_frame() override;
};

/// Lines up the active children in a row, a column or a grid, again whenever they change.
class Flow : public Component {
public:
    enum class Direction { row, column, grid };
    enum class Justify { start, center, end };

    /// For code that needs the places before the frame ends.
    void arrange();

    Direction direction = Direction::row;
    Vec2 gap{0};
    int columns = 1;
    Justify justify = Justify::center;
    /// Takes the length of its content, as the content of a scroll view needs to.
    bool hug = false;

private:
    void on_create() override { arrange(); }
    void on_late_frame() override { arrange(); }

    /// What was arranged last. While that stays the same, a child that code has moved stays moved.
    std::vector<std::pair<const Node*, Vec2>> arranged_;
};

} // namespace engine
