#pragma once

#include "client/core/common/hint_hand.h"
#include "client/core/common/hint_spots.h"
#include "client/core/game.h"

namespace client {

/// Places a hint: its hand on the object that it names, and its bubble beside the hand, where it hides
/// neither that object, nor those that it speaks of, nor the last move. The bubble takes the narrower shape
/// of a side column where that hides less. Its place is chosen when it appears, and changes only with the
/// window's shape, or when something that it leaves in sight has come to lie on it for good.
class Common_HintPlacement : public Component {
public:
    /// The objects that the hand may point at, the first of them in sight, as a piece wherever it stands, or
    /// another where it has fallen; the hand stays as drawn without any.
    std::vector<std::string> target;
    /// The objects that the bubble leaves in sight, by name; "layer/*" stands for the layer's children in
    /// sight, as the board's marks are.
    std::vector<std::string> clear;
    /// What the bubble leaves in sight where it can, in the same way: the card panels and the pieces.
    std::vector<std::string> rather;
    /// What the bubble stands beside, in the same way, for a hint whose words speak of more than its hand
    /// points at; without it, the hand and what it points at.
    std::vector<std::string> near;

    /// Whether the object that the hand points at was in sight and is not any more: its step is done.
    bool target_gone() const { return seen_ && !target_object(); }

private:
    void on_late_frame() override;
    /// Empty while it is out of sight.
    Object target_object() const;
    /// What the bubble leaves in sight, but for the words.
    HintKeep keep_in_sight() const;
    /// Round the words in sight of the scene's other objects.
    std::vector<Rect> words_in_sight() const;
    /// The shapes that the bubble may take: as drawn, and narrower and taller with the same words.
    std::vector<Vec2> shapes(const Object& bubble) const;
    static std::vector<Object> objects_of(const std::vector<std::string>& names);
    static std::vector<Rect> rects_of(const std::vector<std::string>& names);

    bool seen_ = false;
    HintHand hand_;
    std::optional<Vec2> drawn_at_, drawn_size_;
    std::optional<BubbleSpot> spot_;
    Vec2 placed_in_{0};
    /// How much the bubble hid where it was put.
    double placed_cost_ = 0;
    /// Since when something lies on the bubble, in real time.
    std::optional<double> covered_since_;
};

} // namespace client
