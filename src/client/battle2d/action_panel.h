#pragma once

#include "client/battle/presentation/skill_looks.h"

namespace client {

/// One side's card in a duel. It slides in and out, and keeps its own copy of the values that it counts.
class ActionPanel : public Component {
public:
    enum class Stat { ATT, HEALTH, ENERGY };

    /// `usedSkill` is the icon of the badge; empty for none.
    void fill(const protocol::Player& piece, const std::string& usedSkill);
    const protocol::Player& piece() const { return piece_; }

    void play(const Controller& motion) const;
    /// An effect on the card's picture, such as "hit".
    void show_effect(const std::string& name) const;
    /// A popup beside that value.
    void createStatsChangePopup(Stat stat, const std::string& textvalue, const std::string& icon,
                                Color theBoxColor) const;
    Routine count(Stat stat, int change, float seconds);

    /// It stays out while the panels are switched off.
    bool show = false;

    /// -1 slides in from the left, 1 from the right.
    float side = -1;
    Object Card, pnl_AnimationField;

private:
    void on_frame() override;

    int& value_of(Stat stat);
    Object row_of(Stat stat) const;
    void show_values();

    protocol::Player piece_;
    /// From 0, out of sight, to 1.
    float opened_ = 0;
};

/// Whether the player has chosen the slow playback, with action panels and banners.
bool panel_mode();

} // namespace client
