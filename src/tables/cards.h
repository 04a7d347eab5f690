#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table.h"

namespace tables {

/// The piece kinds as cards and skill directions spell them.
inline constexpr std::array<std::string_view, 6> piece_kinds{"Pawns", "Knight", "Bishops",
                                                             "Rook",  "Queen",  "King"};
/// The type is one of `piece_kinds`, spelled as they are: only those have icons.
inline bool is_piece_kind(std::string_view type) {
    return std::ranges::count(piece_kinds, type) > 0;
}
inline constexpr std::array<std::string_view, 4> races{"Ghost", "Robot", "Beast", "Ytube"};

/// An active skill at one level of a card.
struct GameStart_Carddata_Skill {
    std::string type;      ///< Lower case: "bomb".
    std::string direction; ///< The piece kind whose moves give the skill's reach.
    int attack = 0;        ///< The skill's strength, whatever it does.
    int ecost = 0;
    /// `attack` and `ecost` as the table writes them ("07"), which the classic team screen shows unchanged.
    std::string attack_text, ecost_text;
};

/// A passive at one level of a card.
struct GameStart_Carddata_Passiv {
    std::string type; ///< Lower case: "leech".
    int value = 0;
    std::string value_text; ///< As the table writes it.
};

/// What a card can do at one level.
struct GameStart_Carddata_Upgrade {
    int level = 0;
    /// The level is written as its plain decimal text ("5", not "05"): the screens that compare it as text
    /// with a unit's level find only such a level.
    bool plain_level = false;
    int attack = 0;
    int health = 0;
    int energy = 0;
    /// The three values as the table writes them ("07").
    std::string attack_text, health_text, energy_text;
    std::vector<GameStart_Carddata_Skill> skills;  ///< At most three.
    std::vector<GameStart_Carddata_Passiv> passiv; ///< At most one.
};

/// One collectible card.
struct GameStart_Carddata_Info {
    std::string type; ///< One of `piece_kinds`.
    std::string name;
    int id = 0;
    LocalizedText desc;
    int rarity = 0; ///< 1 (Common) to 5 (Mythic).
    std::string race;
    Table<GameStart_Carddata_Upgrade> upgrades; ///< By level.

    int top_level() const { return upgrades.size(); }
    /// The level whose text is the decimal text of `level`; null for a level written otherwise ("05").
    const GameStart_Carddata_Upgrade* written_level(int level) const {
        const GameStart_Carddata_Upgrade* upgrade = upgrades.find(level);
        return upgrade && upgrade->plain_level ? upgrade : nullptr;
    }
};

/// Prices in runes for one level of one rarity.
struct GameStart_Carddata_SaleInfo {
    int cost = 0;          ///< Of the step to the next level; 0 where runes do not buy it.
    bool priced = false;   ///< The level's entry names a "cost", even one of 0, and does not leave it empty.
    std::string cost_text; ///< The "cost" as the entry writes it ("050"); empty where it names none.
    int sale = 0;          ///< Paid for a card of this level.
    std::string sale_text; ///< The "sale" as the entry writes it ("035"); empty where it names none.
    /// Where the entries of this rarity and level write more than one sale, the first of them: the classic
    /// team screen's deck tiles sell for it, its rows and a tile after a purchase for `sale`.
    std::optional<int> first_sale;
    int prestige_time = 0; ///< Minutes of the fusion that leads to this level, else 0.
    bool timed = false;    ///< The level's entry names a "prestige_time", even one of 0.
    int prestige_lvl = 0;  ///< The tier that this level lies in, 0 to 2.
    /// The entry writes this rarity and level as their plain decimal texts ("5", not "05"): the classic team
    /// screen and the fusion screen, which compare them as texts, find only such an entry.
    bool plainly_written = false;
};

/// The levels of one rarity.
struct GameStart_Carddata_Sale {
    Table<GameStart_Carddata_SaleInfo> dic_lvlsale;
};

/// The table "cards", by card id; of two cards of one id the later one counts.
using Cards = Table<GameStart_Carddata_Info>;

/// The table "levels": what upgrading, selling and fusing a card costs. Of several entries of one rarity and
/// level, the row takes each field from the last that names it, among those that write both plainly if any
/// do.
struct CardLevels {
    std::map<int, GameStart_Carddata_Sale> dic_sale; ///< Holds the rarities 1 to 5.
    /// Some level of a rarity is named twice, in whatever writing ("7", "07"). The card database takes no
    /// such table, so `find` finds nothing in it, while the screens that compare the table's texts still find
    /// each plainly written row (`written`), and the server each row (`at`).
    bool repeated = false;

    const GameStart_Carddata_SaleInfo& at(int rarity, int level) const {
        return dic_sale.at(rarity).dic_lvlsale.at(level);
    }

    /// The row as the card database holds it; null when the table lacks the rarity or the level, or names a
    /// level twice.
    const GameStart_Carddata_SaleInfo* find(int rarity, int level) const {
        return repeated ? nullptr : row(rarity, level);
    }

    /// The row as the screens that compare the table's texts find it: only one written plainly ("5", not
    /// "05"); null where none is.
    const GameStart_Carddata_SaleInfo* written(int rarity, int level) const {
        const GameStart_Carddata_SaleInfo* found = row(rarity, level);
        return found && found->plainly_written ? found : nullptr;
    }

private:
    const GameStart_Carddata_SaleInfo* row(int rarity, int level) const {
        const auto found = dic_sale.find(rarity);
        return found == dic_sale.end() ? nullptr : found->second.dic_lvlsale.find(level);
    }
};

Cards read_cards(const Element& root);
/// Reads one `<unit>` of the table "cards".
void add_card(Cards& cards, const Element& unit);
CardLevels read_card_levels(const Element& root);

} // namespace tables
