#pragma once

#include "client/widgets/card_view.h"

namespace client {

/// The window that shows one unit at any of its card's levels, and sells it the next one for runes.
class UpgradePlayer_Handler : public Component {
public:
    /// The unit as the pressed tile or row shows it: its card, unit and level.
    void f_load_upgrade_player_Details(const CardFace& pressed);
    void close_upgrade() const { CanvasUpgrade.hide(); }

    /// Browsing shows the values as numbers.
    void f_show_next_Step();
    void f_show_last_Step() { show_level(current_selected_lvl - 1, TableTexts::skills_and_passive); }

    /// Opens the confirmation, always for the level after the unit's own, and closes the text part; nothing
    /// at "MAX".
    void f_set_FROM_TO() const;
    Routine f_buyLvl();

    Object CanvasUpgrade, Upgrade, Upgrade_From_To, PriceInfo;
    Ref<CardView> Upgrade_Card, Upgrade_From, Upgrade_To;
    Template upgradeAnimation;

private:
    void show_level(int level, TableTexts texts);
    void show_no_level() const;
    void name_with_value(const CardFace& face) const;

    CardFace shown_;
    int current_selected_lvl = 1;
    /// The unit's own level as the table writes it; 0 where it writes it otherwise.
    int current_aktiv_lvl = 0;
    /// The button reads "MAX": no next level can be bought here.
    bool fusion_or_max = true;
    /// On the button otherwise.
    int price_ = 0;
};

} // namespace client
