#pragma once

#include "protocol/numbered.h"
#include "protocol/piece.h"
#include "protocol/rewards.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// A piece that gives check.
struct Battle_chess {
    int id = 0;

    bool operator==(const Battle_chess&) const = default;
};
BOOST_DESCRIBE_STRUCT(Battle_chess, (), (id))

/// Status, names and check situation of a battle.
struct BattleInfo {
    int battle_status = 0; ///< 1 while the battle runs.
    std::string battle_background;
    std::string player_name;  ///< Base64.
    std::string enemy_profil; ///< The avatar's card id.
    std::string enemy_name;   ///< Base64.
    std::string player_profil;
    int battle_chess_to_enemy = 0;
    int battle_chess_to_player = 0;
    int battle_chess_to_enemy_roundbased = 0;
    int battle_chess_to_player_roundbased = 0;
    std::vector<Battle_chess> battle_chess_enemy;  ///< Opposing pieces that check the own king.
    std::vector<Battle_chess> battle_chess_player; ///< Own pieces that check the opposing king.
    std::vector<Battle_chess> battle_chess_enemy_round;
    std::vector<Battle_chess> battle_chess_player_round;

    bool operator==(const BattleInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(BattleInfo, (),
                      (battle_status, battle_background, player_name, enemy_profil, enemy_name, player_profil,
                       battle_chess_to_enemy, battle_chess_to_player, battle_chess_to_enemy_roundbased,
                       battle_chess_to_player_roundbased, battle_chess_enemy, battle_chess_player,
                       battle_chess_enemy_round, battle_chess_player_round))

/// One square of the board.
struct Field {
    int Field_Player = 0; ///< The id of the piece on it; 0 for none.

    bool operator==(const Field&) const = default;
};
BOOST_DESCRIBE_STRUCT(Field, (), (Field_Player))

/// The board: `field[row][column]`, both from 1 to 8.
using ChessField = Numbered<Numbered<Field, "X_", 1, 8>, "Y_", 1, 8>;

/// A square: row `y` and column `x`, both from 1 to 8.
struct Position {
    int y = 0;
    int x = 0;

    bool operator==(const Position&) const = default;
};
BOOST_DESCRIBE_STRUCT(Position, (), (y, x))

/// A piece that a skill hit or felled, and where it stood.
struct SkillVictim {
    int player_id = 0;
    int y = 0;
    int x = 0;

    bool operator==(const SkillVictim&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillVictim, (), (player_id, y, x))

/// The skill of a step; `typ` is empty when none was used.
struct SKILL_MOVE {
    std::string typ;
    int value = 0; ///< Its strength before reductions.
    int energy = 0;
    int y = 0;
    int x = 0;
    std::vector<SkillVictim> SKILL_MOVE_KILLS;
    std::vector<SkillVictim> SKILL_MOVE_HITS;

    bool operator==(const SKILL_MOVE&) const = default;
};
BOOST_DESCRIBE_STRUCT(SKILL_MOVE, (), (typ, value, energy, y, x, SKILL_MOVE_KILLS, SKILL_MOVE_HITS))

/// Health that a piece lost at the end of a step.
struct STATS_CHANGE {
    std::string typ;
    int id = 0;
    int value = 0;
    bool kill = false;

    bool operator==(const STATS_CHANGE&) const = default;
};
BOOST_DESCRIBE_STRUCT(STATS_CHANGE, (), (typ, id, value, kill))

/// One step that the server resolved.
struct move_history {
    int ID = 0; ///< The piece that acted.
    int KILL_ID = 0;
    bool PLAYER_HIT = false; ///< It attacked `PLAYER_HIT_ID`, which survived.
    int PLAYER_HIT_ID = 0;
    Position FROM;
    Position TO;
    protocol::SKILL_MOVE SKILL_MOVE;
    std::vector<protocol::STATS_CHANGE> STATS_CHANGE;
    bool ROCHADE = false;

    bool operator==(const move_history&) const = default;
};
BOOST_DESCRIBE_STRUCT(move_history, (),
                      (ID, KILL_ID, PLAYER_HIT, PLAYER_HIT_ID, FROM, TO, SKILL_MOVE, STATS_CHANGE, ROCHADE))

/// A piece that has fallen.
struct Grave {
    int KILLED_ID = 0;

    bool operator==(const Grave&) const = default;
};
BOOST_DESCRIBE_STRUCT(Grave, (), (KILLED_ID))

/// One bonus of an event battle: `value` percent more `effect` for `target`.
struct EventBonus {
    std::string effect;
    std::string target;
    int value = 0;

    bool operator==(const EventBonus&) const = default;
};
BOOST_DESCRIBE_STRUCT(EventBonus, (), (effect, target, value))

/// The whole state of a battle.
struct Battledata {
    BattleInfo battle_info;
    ChessField chess_field;      ///< After all steps of this reply.
    ChessField chess_field_save; ///< After the own step, before the computer's answer.
    PlayerTeam player_team;
    EnemyTeam enemy_team;
    Rewards reward;
    std::vector<EventBonus> eventbonus;
    std::vector<protocol::move_history> move_history; ///< Oldest first.
    std::vector<Grave> enemy_graveyard;
    std::vector<Grave> player_graveyard;

    /// The piece with this id, of either side.
    Player& piece(int id) { return EnemyTeam::has(id) ? enemy_team[id] : player_team[id]; }
    const Player& piece(int id) const { return EnemyTeam::has(id) ? enemy_team[id] : player_team[id]; }

    bool operator==(const Battledata&) const = default;
};
BOOST_DESCRIBE_STRUCT(Battledata, (),
                      (battle_info, chess_field, chess_field_save, player_team, enemy_team, reward,
                       eventbonus, move_history, enemy_graveyard, player_graveyard))

/// A square that a skill reaches. The client works these out; a turn sends the chosen one.
struct CARDPossibleSkillMoves {
    int playerid = 0; ///< The piece on the square; 0 for none.
    std::string skill;
    int y = 0;
    int x = 0;

    bool operator==(const CARDPossibleSkillMoves&) const = default;
};
BOOST_DESCRIBE_STRUCT(CARDPossibleSkillMoves, (), (playerid, skill, y, x))

} // namespace protocol
