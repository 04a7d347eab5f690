#include "server/battle/battledata.h"

#include "rules/combat.h"
#include "rules/names.h"
#include "support/crypto.h"

#include <span>
#include <utility>

namespace server {
namespace {

using rules::Side;

protocol::ChessField chess_field_of(const rules::Grid& grid) {
    protocol::ChessField field;
    for (const int y : protocol::ChessField::numbers()) {
        for (const int x : protocol::ChessField::numbers()) {
            field[y][x].Field_Player = grid.at({y, x});
        }
    }
    return field;
}

protocol::Player piece_snapshot(const rules::Battle& state, rules::PieceId id, const Soldier& soldier,
                                const tables::Tables& tables) {
    const rules::Piece& piece = state.pieces[id];
    protocol::Player snapshot = card_snapshot(soldier, tables);
    if (rules::side_of(id) == Side::Enemy) {
        snapshot.Inventory_ID = std::exchange(snapshot.unit_id, 0);
    }
    snapshot.CARD_TYPE = name_of(piece.kind);
    snapshot.CARD_HEALTH = piece.health;
    snapshot.CARD_ENERGY = piece.energy;
    snapshot.CARD_ATTACK = piece.attack;
    if (!piece.alive()) {
        return snapshot;
    }
    for (const rules::Effect& effect : rules::effects_on(state, id)) {
        snapshot.CARD_EFFECTS.push_back({std::string(name_of(effect.type)), effect.value});
    }
    if (!state.result) {
        for (const rules::Move& move : rules::legal_moves_of(state, id)) {
            snapshot.CARD_Possible_Moves.push_back({.kill = move.target != rules::no_piece,
                                                    .kill_id = move.target,
                                                    .kill_attack = rules::would_capture(state, move),
                                                    .y = move.to.y,
                                                    .x = move.to.x,
                                                    .rochade = move.rochade});
        }
    }
    return snapshot;
}

protocol::SKILL_MOVE skill_move_of(const rules::SkillMove& skill) {
    protocol::SKILL_MOVE move{std::string(name_of(skill.type)), skill.value, skill.energy, skill.target.y,
                              skill.target.x};
    for (const rules::SkillHit& hit : skill.hits) {
        const protocol::SkillVictim victim{hit.id, hit.square.y, hit.square.x};
        move.SKILL_MOVE_HITS.push_back(victim);
        if (hit.kill) {
            move.SKILL_MOVE_KILLS.push_back(victim);
        }
    }
    return move;
}

protocol::move_history history_entry_of(const rules::Entry& entry) {
    protocol::move_history step{
        .ID = entry.id,
        .KILL_ID = entry.kill_id,
        .PLAYER_HIT = entry.hit_id != rules::no_piece,
        .PLAYER_HIT_ID = entry.hit_id,
        .FROM = {entry.from.y, entry.from.x},
        .TO = {entry.to.y, entry.to.x},
        .SKILL_MOVE = entry.skill ? skill_move_of(*entry.skill) : protocol::SKILL_MOVE{},
        .ROCHADE = entry.rochade};
    for (const rules::StatsChange& change : entry.stats_changes) {
        step.STATS_CHANGE.push_back(
            {std::string(name_of(change.cause)), change.id, change.value, change.kill});
    }
    return step;
}

void report_strikes(const rules::Attackers& strikers, int& flag, std::vector<protocol::Battle_chess>& list) {
    flag = strikers.empty() ? 0 : 1;
    for (const rules::PieceId id : strikers) {
        list.push_back({id});
    }
}

void report_checks(const rules::Entry& entry, protocol::BattleInfo& info) {
    if (rules::side_of(entry.id) == Side::Player) {
        report_strikes(entry.check_strikes, info.battle_chess_to_enemy, info.battle_chess_player);
        report_strikes(entry.round_strikes, info.battle_chess_to_player_roundbased,
                       info.battle_chess_enemy_round);
    } else {
        report_strikes(entry.check_strikes, info.battle_chess_to_player, info.battle_chess_enemy);
        report_strikes(entry.round_strikes, info.battle_chess_to_enemy_roundbased,
                       info.battle_chess_player_round);
    }
}

} // namespace

protocol::BattleInfo battle_info_of(const Army& player, const Army& enemy) {
    return {.player_name = support::base64_encode(player.name),
            .enemy_profil = std::to_string(enemy.avatar),
            .enemy_name = support::base64_encode(enemy.name),
            .player_profil = std::to_string(player.avatar)};
}

protocol::Battledata battledata_of(const Battle& battle, std::size_t new_entries,
                                   const tables::Tables& tables) {
    const BattleRecord& record = battle.record();
    const rules::Battle& state = battle.state();
    const std::span history(battle.history());

    protocol::Battledata data{.battle_info = battle_info_of(record.player, record.enemy),
                              .chess_field = chess_field_of(state.grid),
                              .chess_field_save = chess_field_of(battle.grid_after_player()),
                              .eventbonus = record.bonuses};
    data.battle_info.battle_status = state.result ? 0 : 1;
    data.battle_info.battle_background = record.background;
    for (const rules::Entry& entry : history.last(std::min(new_entries, history.size()))) {
        report_checks(entry, data.battle_info);
    }
    for (const Side side : {Side::Player, Side::Enemy}) {
        const Army& army = side == Side::Player ? record.player : record.enemy;
        for (const rules::PieceId id : rules::ids_of(side)) {
            data.piece(id) = piece_snapshot(state, id, army.playing(id), tables);
        }
    }
    std::ranges::transform(history, std::back_inserter(data.move_history), history_entry_of);
    for (const rules::PieceId id : state.graveyard) {
        (rules::side_of(id) == Side::Player ? data.player_graveyard : data.enemy_graveyard).push_back({id});
    }
    return data;
}

} // namespace server
