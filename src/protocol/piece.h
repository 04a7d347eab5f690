#pragma once

#include "protocol/numbered.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One active skill of a piece.
struct CARDSkills {
    std::string SKILL_TYP;
    std::string SKILL_DIRECTION; ///< The piece kind whose movement gives the skill's reach.
    int SKILL_ATT = 0;
    int SKILL_ENERGY = 0;

    bool operator==(const CARDSkills&) const = default;
};
BOOST_DESCRIBE_STRUCT(CARDSkills, (), (SKILL_TYP, SKILL_DIRECTION, SKILL_ATT, SKILL_ENERGY))

/// One legal move of a piece.
struct CARDPossibleMove {
    bool kill = false; ///< The move attacks the piece `kill_id`.
    int kill_id = 0;
    bool kill_attack = false; ///< That attack would fell it.
    int y = 0;
    int x = 0;
    bool rochade = false; ///< The move is castling.

    bool operator==(const CARDPossibleMove&) const = default;
};
BOOST_DESCRIBE_STRUCT(CARDPossibleMove, (), (kill, kill_id, kill_attack, y, x, rochade))

/// One status effect or aura on a piece.
struct CARDEFFECTS {
    std::string effect_typ;
    int value = 0;

    bool operator==(const CARDEFFECTS&) const = default;
};
BOOST_DESCRIBE_STRUCT(CARDEFFECTS, (), (effect_typ, value))

/// A passive of a piece.
struct CARDPASSIV {
    std::string PASSIV_TYPE;
    int PASSIV_VALUE = 0;

    bool operator==(const CARDPASSIV&) const = default;
};
BOOST_DESCRIBE_STRUCT(CARDPASSIV, (), (PASSIV_TYPE, PASSIV_VALUE))

/// A card as it stands in a deck slot or on the board. An empty deck slot has `card_id` 0.
struct Player {
    int unit_id = 0; ///< The owned copy; decks and pieces 1 to 16.
    int rarity = 0;
    int Inventory_ID = 0; ///< The opponent's copy; pieces 101 to 116.
    std::string CARD_ASSETBUNDLE;
    int card_id = 0;
    int CARD_RARITY = 0;
    int card_lvl = 0;
    std::string CARD_NAME;
    std::string CARD_RACE;
    std::string CARD_DESC;
    std::string CARD_TYPE; ///< "Pawns", "Rook", "Knight", "Bishops", "Queen" or "King"; follows a promotion.
    std::string CARD_IMG;
    int CARD_MAX_HEALTH = 0;
    int CARD_HEALTH = 0; ///< 0 or less once the piece has fallen.
    int CARD_ENERGY = 0;
    int CARD_ATTACK = 0;
    std::vector<CARDSkills> CARD_Skills;
    std::vector<CARDPossibleMove> CARD_Possible_Moves;
    std::vector<CARDEFFECTS> CARD_EFFECTS;
    std::vector<CARDPASSIV> CARD_PASSIV;

    bool operator==(const Player&) const = default;
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (unit_id, rarity, Inventory_ID, CARD_ASSETBUNDLE, card_id, CARD_RARITY, card_lvl,
                       CARD_NAME, CARD_RACE, CARD_DESC, CARD_TYPE, CARD_IMG, CARD_MAX_HEALTH, CARD_HEALTH,
                       CARD_ENERGY, CARD_ATTACK, CARD_Skills, CARD_Possible_Moves, CARD_EFFECTS, CARD_PASSIV))

/// The sixteen slots of a deck, `team[1]` to `team[16]`; slot n plays the piece with id n.
using Team = Numbered<Player, "Player_", 1, 16>;
using PlayerTeam = Team;

/// The opposing pieces, `team[101]` to `team[116]`.
using EnemyTeam = Numbered<Player, "Player_", 101, 16>;

} // namespace protocol
