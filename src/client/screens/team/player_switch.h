#pragma once

#include "client/widgets/card_view.h"

namespace client {

/// Carries out a drop: at once on an empty slot, and after a comparison of the two cards on a filled one.
class TeamEditor_PlayerSwitch : public Component {
public:
    void setup_SwitchPanel(const CardFace& from, int slot);
    Routine switch_Player();
    void close_SwitchPanel() const { SwitchPanel.trigger("close"); }
    void show_hide_skill_info() const;

    Object SwitchPanel;
    Ref<CardView> PlayerFrom, PlayerTo;

private:
    int unitID_from = 0;
    int place_to = 0;
};

} // namespace client
