#pragma once

#include "client/core/game.h"

namespace client {

/// Places a hint: its hand on the object that it names, and its bubble in the window where it hides neither
/// that object, nor those that it speaks of, nor the last move. The bubble's place is chosen when it appears,
/// and changes only with the window's shape, or when something that it leaves in sight has come to lie on it
/// for good.
class Common_HintPlacement : public Component {
public:
    /// The object that the hand points at; the hand stays as drawn without one.
    std::string target;
    /// The objects that the bubble leaves in sight, by name; "layer/*" stands for the layer's children in
    /// sight, as the board's marks are.
    std::vector<std::string> clear;
    /// What the bubble leaves in sight where it can, in the same way: the card panels and the pieces.
    std::vector<std::string> rather;

    /// What a bubble leaves in sight: what it must, and what it should where it can.
    struct Keep {
        std::vector<Rect> must, rather;
        /// How much a bubble over `spot` hides of them.
        double cost(const Rect& spot) const;
    };

    /// Whether the object that the hand points at was in sight and is not any more: its step is done.
    bool target_gone() const { return seen_ && !target_object(); }

private:
    void on_late_frame() override;
    /// Empty while it is out of sight.
    Object target_object() const;
    Keep keep_in_sight() const;
    static std::vector<Rect> rects_of(const std::vector<std::string>& names);
    /// Puts the hand on what it points at, and tells where its finger reaches.
    Rect point_hand(const Object& hand, const Object& pointed);

    bool seen_ = false;
    /// Where the object that the hand points at stood when the hand chose its side.
    Rect pointed_at_;
    bool from_above_ = false;
    std::optional<Vec2> drawn_at_, spot_;
    Vec2 placed_in_{0};
    /// How much the bubble hid where it was put.
    double placed_cost_ = 0;
    /// Since when something lies on the bubble, in real time.
    std::optional<double> covered_since_;
};

} // namespace client
