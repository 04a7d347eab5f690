#pragma once

#include "client/screens/classic_team/faces.h"

namespace client {

/// The scene "TeamEdit". Its sixteen tiles are a working copy of the active deck until `saveDeck` sends them.
class TeamEdit : public Component {
public:
    static constexpr int slot_count = 16;

    /// Slots count from 1.
    CardTile& tile(int slot) const { return pnl_Deck[fmt::format("pnl_player_{}", slot)].get<CardTile>(); }
    Object square(int slot) const { return pnl_Deck[fmt::format("pnl_player_{}_empty", slot)]; }
    /// 0 for a unit that is on no tile.
    int slot_of(int unit_id) const;
    /// The units that the tiles show, slot by slot.
    std::vector<int> units_on_tiles() const;

    /// Shows a unit at the level that a purchase raised it to, on its tile or in its row, and returns the
    /// face that it shows there now.
    CardFace raise_unit(const CardFace& shown, int level) const;
    /// The runes and the number of cards.
    void show_balance() const;

    void show_skills() const { set_skill_view(true); }
    void hide_skills() const { set_skill_view(false); }

    /// False when the server refuses; the game then reloads, since it no longer knows the account.
    Task<bool> saveDeck() const;
    /// Saves, and leaves for the classic hub.
    Routine save_current_Deck() const;

    Object pnl_Deck, Upgrade_Currenzy_text, playercap, btn_skill_show, btn_skill_hide;

private:
    void on_start() override;
    void load_team() const;
    void set_skill_view(bool shown) const;
};

/// The slots of the active deck as an accepted reply has them; its name, totals and skills stay as they were.
void take_active_slots(const Reply& reply);

/// As links take them: "[12,7,30]".
std::string unit_array(const std::vector<CardFace>& faces);

} // namespace client
