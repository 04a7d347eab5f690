#pragma once

#include <optional>

#include "client/widgets/card_tile.h"

namespace client {

/// The board with one of the three decks, its summary, and the commands that change a whole deck.
class TeamEditor : public Component {
public:
    static constexpr int slot_count = 16;

    /// The deck on show, which becomes the active one when the player leaves.
    int deck_number() const;
    const protocol::TeamInfo& deck() const { return user().team(deck_number()); }

    // Slots are counted from 1.
    Object anchor(int slot) const;
    /// Empty for an empty slot.
    Object panel(int slot) const;
    /// 0 for a unit that is not on the board.
    int slot_of(int unit_id) const;
    /// Draws the slot from the deck on show; false when it is empty.
    bool load_team_on_id(int slot);
    /// Draws the slot after a reply, and the summary with it when the slot holds a card.
    void redraw_slot(int slot);
    void set_team_info_stats() const;
    void hide_player_mark() const;

    /// "left" or "right".
    void switch_team(const std::string& direction);
    void openclose_resetInfo(bool status) const { info_resetTeam.set_active(status); }
    Routine reset_active_team();
    void open_close_automatic_team(bool status) const { info_automaticTeam.set_active(status); }
    Routine build_team_automatic();
    void open_close_TeameNameEdit(bool status);
    Routine set_new_team_name();
    Routine active_team_and_switch_scene();

    Object player_deck, team_info, active_team, btn_reset;
    Template player_prefab;
    Object info_resetTeam, info_automaticTeam, _NameEditor;
    Ref<TextField> _NameEditor_input;

private:
    void on_start() override;
    void load_team();
    std::string link_to(const protocol::Endpoint& endpoint) const;
    /// Sends a request that may change every slot, and redraws them all when it is accepted.
    Task<bool> rebuild_deck(std::string link);

    /// A name that was refused, which the editor offers again when it opens next, to be mended.
    std::optional<std::string> refused_name_;
};

} // namespace client
