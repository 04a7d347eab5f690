#pragma once

#include <map>

#include "client/core/state/user_state.h"

namespace client {

using tables::GameStart_Carddata_Info;
using tables::GameStart_Carddata_Upgrade;

/// The catalogue of cards and the player's own copies. Looking up an id that does not exist is an error.
class GameStart_Carddata : public Singleton<GameStart_Carddata> {
public:
    const tables::Cards& Dic_cards() const { return content().cards; }
    const GameStart_Carddata_Info& card(int card_id) const { return Dic_cards().at(card_id); }
    const GameStart_Carddata_Upgrade& stats(const protocol::PlayerObj& unit) const {
        return card(unit.card_id).upgrades.at(unit.card_lvl);
    }
    /// What the next level of such a card costs, and what selling it yields: nothing at a rarity or level
    /// that the levels table lacks.
    const tables::GameStart_Carddata_SaleInfo& prices(int rarity, int level) const {
        static const tables::GameStart_Carddata_SaleInfo nothing;
        const tables::GameStart_Carddata_SaleInfo* found = content().levels.find(rarity, level);
        return found ? *found : nothing;
    }
    const tables::GameStart_Carddata_SaleInfo& prices(const protocol::PlayerObj& unit) const {
        return prices(unit.rarity, unit.card_lvl);
    }
    /// The levels row of a rarity and level as the screens that compare the table's texts find it: only one
    /// that writes both plainly ("5", not "05"); null where none is written so.
    const tables::GameStart_Carddata_SaleInfo* written_row(int rarity, int level) const {
        return content().levels.written(rarity, level);
    }

    void registrate_playerinventory(const std::vector<protocol::PlayerObj>& inventory) {
        Dic_invenarPlayer.clear();
        for (const protocol::PlayerObj& unit : inventory) {
            Dic_invenarPlayer.emplace(unit.unit_id, unit);
        }
    }

    /// The owned cards by unit id.
    std::map<int, protocol::PlayerObj> Dic_invenarPlayer;

    /// What the card detail scene shows: with `Show` the card `Player_show_key`, else the unit
    /// `Player_edit_key`.
    bool Show = false;
    int Player_show_key = 0;
    int Player_edit_key = 0;
};

inline GameStart_Carddata& cards() {
    return GameStart_Carddata::GetInstance();
}

} // namespace client
