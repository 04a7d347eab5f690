#pragma once

#include "client/widgets/card_tile.h"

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

    /// Shows a unit's present level wherever the screen shows that unit.
    void refresh_unit(int unit_id) const;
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

/// The face of one of the player's units.
inline CardFace face_of_unit(int unit_id) {
    return CardFace::of(cards().Dic_invenarPlayer.at(unit_id));
}

/// A card at a level as this screen finds it in the table: by the level's text, so that a level written "05"
/// is not level 5 and the face then has no values, and its tile shows neither values nor level.
inline CardFace written_face(int card_id, int level) {
    CardFace face = CardFace::of(card_id, level);
    const GameStart_Carddata_Info* card = cards().Dic_cards().find(card_id);
    if (card && card->upgrades.contains(level) && !card->written_level(level)) {
        face = {.card_id = card_id, .level = level, .kind = face.kind, .level_unwritten = true};
    }
    return face;
}

/// A deck slot's unit as its record has it, with the record's own rarity.
inline CardFace face_of_slot(const protocol::Player& record) {
    CardFace face = written_face(record.card_id, record.card_lvl);
    face.unit_id = record.unit_id;
    face.unit_rarity = record.rarity;
    return face;
}

/// As links take them: "[12,7,30]".
std::string unit_array(const std::vector<CardFace>& faces);

} // namespace client
