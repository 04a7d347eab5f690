#pragma once

// A battle on the 3D scene whose replies a journey changes, and what it shows while a move plays back.

#include <functional>
#include <map>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/stage_timeline.h"

namespace journey {

/// The player's pawn 13 has gone to (4, 5) and the enemy's 105 to (6, 5); no piece has a passive, and every
/// enemy has 100 lives and no skill, so that the computer's answer is a plain move. The player then moves,
/// pawn 14 to (3, 6) unless a journey says otherwise, and the reply makes of that move whatever the journey
/// needs.
class ReplyPlayback : public ::testing::Test {
protected:
    void prepare(int mode, const std::function<void(protocol::Battledata&)>& loaded,
                 std::vector<rules::Turn> turns = {{13, {4, 5}}, {105, {6, 5}}}) {
        player.options.battle_scene = "Tavrinel3D";
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [loaded](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            for (PieceId id = 1; id <= 116; id = id == 16 ? 101 : id + 1) {
                data.piece(id).CARD_PASSIV.clear();
                if (id > 100) {
                    data.piece(id).CARD_HEALTH = 100;
                }
            }
            loaded(data);
        });
        battle.resume(mode, [&](server::BattleRecord& record) {
            for (auto* army : {&record.player, &record.enemy}) {
                for (server::Soldier& soldier : army->soldiers) {
                    soldier.passives.clear();
                }
            }
            for (server::Soldier& soldier : record.enemy.soldiers) {
                soldier.skills.clear();
                soldier.health = 100;
            }
            record.turns = turns;
        });
    }

    /// The reply's entry of the player's move.
    static protocol::move_history& own_entry(protocol::RootObject& root) {
        auto& history = root.data.battledata.move_history;
        return history.at(history.size() - 2);
    }

    /// Plays the move, and gives the texts of the popups in the order in which they appear and the lowest
    /// life that the board gives each watched piece meanwhile.
    std::vector<std::string> play(std::vector<PieceId> watched = {}, rules::Turn turn = {14, {3, 6}}) {
        std::vector<Object> seen;
        std::vector<std::string> texts;
        lowest.clear();
        for (const PieceId id : watched) {
            lowest[id] = BattleDriver::board().piece(id).CARD_HEALTH;
        }
        player.each_frame = [&] {
            timeline.look();
            if (also_each_frame) {
                also_each_frame();
            }
            for (auto& [id, life] : lowest) {
                life = std::min(life, BattleDriver::board().piece(id).CARD_HEALTH);
            }
            for (const Object& popup : player.find_all("value_popup")) {
                if (std::ranges::find(seen, popup) == seen.end()) {
                    seen.push_back(popup);
                    texts.push_back(popup["Text"].text());
                }
            }
        };
        battle.enter(turn);
        battle.wait_for_turn();
        player.each_frame = {};
        return texts;
    }

    Player player;
    BattleDriver battle{player};
    Timeline timeline{player};
    std::map<PieceId, int> lowest;
    /// What `play` also looks at in each frame.
    std::function<void()> also_each_frame;
};

/// Pawn 13 on (4, 5) faces the enemy's pawn 104 on (5, 4), with the player's pawn 12 on (3, 4) behind it.
inline const std::vector<rules::Turn> duel = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
inline const rules::Turn blow{13, {5, 4}};

} // namespace journey
