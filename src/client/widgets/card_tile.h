#pragma once

#include "client/core/screen.h"

namespace client {

/// How much of a card's values a view shows as the table writes them ("07") rather than as their numbers
/// ("7"). The classic team screen reads the table's texts where it reads the table itself; elsewhere the
/// numbers show.
enum class TableTexts { none, passive, skills_and_passive, all };

/// A card with the values to show, which in a battle are not those of its level.
struct CardFace {
    /// Of a card of the catalogue at some level. A card or level that the table lacks has no stats and no
    /// skills, and an unknown card no kind either.
    static CardFace of(int card_id, int level);
    static CardFace of(const protocol::PlayerObj& unit);
    /// Of a piece on the board, from the values that the battle gives it. A piece shows its first passive
    /// only, and a piece of the opposing ids (101 and up) the dark kind icon.
    static CardFace of(const protocol::Player& piece, int piece_id);
    static CardFace of(const protocol::Player& piece) { return of(piece, 0); }

    int card_id = 0;
    /// 0 for a card that is not owned.
    int unit_id = 0;
    int level = 1;
    std::string kind; ///< The type as the cards table writes it.
    /// Its kind icon is the dark one ("sBQueen") rather than the white ("sWQueen").
    bool dark_kind = false;
    int attack = 0, health = 0, energy = 0;
    std::vector<tables::GameStart_Carddata_Skill> skills;
    std::vector<tables::GameStart_Carddata_Passiv> passives;
    /// An owned unit's own rarity, which the rarity filter reads; of a card that is not owned, the card's
    /// counts.
    int unit_rarity = 0;
    /// The table writes no level as this one's text ("05" for 5): a tile then leaves its values and level as
    /// the scene has them.
    bool level_unwritten = false;
    /// The level's attack, health and energy as the table writes them.
    std::string attack_text, health_text, energy_text;
    TableTexts texts = TableTexts::none;
    /// What selling the unit yields, where the screen that shows it has fixed that with the card.
    int sale = 0;
    /// The sale as the tile writes it, where that is not `sale` in decimal: after a purchase, as the levels
    /// table writes it ("035"). `sale` is always its number.
    std::string sale_text;

    std::string shown_attack() const { return shown(TableTexts::all, attack, attack_text); }
    std::string shown_health() const { return shown(TableTexts::all, health, health_text); }
    std::string shown_energy() const { return shown(TableTexts::all, energy, energy_text); }
    std::string shown_sale() const { return sale_text.empty() ? std::to_string(sale) : sale_text; }
    std::string shown_attack(const tables::GameStart_Carddata_Skill& skill) const {
        return shown(TableTexts::skills_and_passive, skill.attack, skill.attack_text);
    }
    std::string shown_ecost(const tables::GameStart_Carddata_Skill& skill) const {
        return shown(TableTexts::skills_and_passive, skill.ecost, skill.ecost_text);
    }
    std::string shown_value(const tables::GameStart_Carddata_Passiv& passive) const {
        return shown(TableTexts::passive, passive.value, passive.value_text);
    }

    /// A blank entry, without name, race or rarity, for a card that the table lacks.
    const GameStart_Carddata_Info& card() const;

private:
    std::string shown(TableTexts from, int value, const std::string& text) const {
        return texts >= from ? text : std::to_string(value);
    }
};

/// The tile by which every screen shows a card: the template "card_tile".
class CardTile : public Component {
public:
    void set_player(CardFace card_face);
    const CardFace& face() const { return face_; }
    /// Lets a tile be the cell of a `ScrollerController`.
    void SetData(const CardFace& card_face) { set_player(card_face); }

    /// The tick on a card that has been chosen or is in use.
    void set_marked(bool marked) const { object()["pnl_mark"].set_active(marked); }
    /// The shining rim round the card that the player is looking at.
    void set_focused(bool focused) const { object()["pnl_focus"].set_active(focused); }
    /// The runes that selling the card yields, `CardFace::sale`, beside its level and values.
    void show_sale(bool shown) const { object()["Sale"].set_active(shown); }
    /// Lays the skills over the figure; for a tile made with `skills="1"`.
    void show_skills(bool shown) const { object()["pnl_skills"].set_active(shown); }

private:
    CardFace face_;
};

/// The player's own cards, in the order in which the server lists them.
std::vector<CardFace> owned_cards();

// The screens that read the cards and levels tables themselves, the classic team screen and the fusion list,
// find a level and a levels row by their texts: one written otherwise ("05") is none.

/// A card at a level, looked up by the level's text: of a level written otherwise the face has no values and
/// its tile shows neither values nor level.
CardFace written_face(int card_id, int level, TableTexts texts = TableTexts::all);

/// An owned unit as a list that joins the units with those tables shows it: with the card's rarity, as the
/// table gives it, the level without values where the table writes it otherwise, the sale of the levels
/// row written for that rarity and level, else 0, and no kind where the type is none of the six spellings.
CardFace listed_face(const CardFace& owned, TableTexts texts);

Color rarity_color(int rarity);
/// Empty for a rarity outside 1 to 5.
std::string rarity_text(int rarity);

/// How a skill's energy cost reads: the battle shows what a cast takes away ("-3"), the card screens the
/// cost itself ("3").
enum class CostText { plain, as_loss };

/// Fills a template "skill_block": a row for each skill and one for the passive.
void fill_skill_block(const Object& block, const CardFace& face, CostText cost);

/// Fills a template "skill_lines", which says the same without words.
void fill_skill_lines(const Object& lines, const CardFace& face);

/// The icon of a skill, passive or effect of that type, in either case.
Picture skill_icon(const std::string& type);

} // namespace client
