// What a blow reckons with while it is played back: the auras, the defences that a skill's popups tell, a
// king's fall in the round's check, and which hits of a Punch change a life.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/boards.h"
#include "journeys/online_fixture.h"

using namespace journey;
using enum rules::SkillType;

namespace {

/// The lowest life that the piece has had since the last call of `watch`.
class LifeWatch {
public:
    explicit LifeWatch(Player& player) : player_(player) {}

    void watch(std::vector<PieceId> ids) {
        lowest_.clear();
        for (const PieceId id : ids) {
            lowest_[id] = BattleDriver::board().piece(id).CARD_HEALTH;
        }
        player_.each_frame = [this] {
            for (auto& [id, life] : lowest_) {
                life = std::min(life, BattleDriver::board().piece(id).CARD_HEALTH);
            }
        };
    }
    int lowest(PieceId id) const { return lowest_.at(id); }

private:
    Player& player_;
    std::map<PieceId, int> lowest_;
};

TEST(BlowReckoning, ThePlayersOwnMoveOfflineCountsTheAurasWhereThePiecesStandNotAsTheListSaid) {
    // The list that the reply gave the attacker says Cheer 99; beside it stands a Cheer of 5, and the
    // defender's Intimidate of 2 reaches it.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        SCOPED_TRACE(name_of(where));
        Player player;
        player.options.battle_scene = where.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.piece(13).CARD_EFFECTS = {{"Cheer", 99}};
        });
        battle.resume(where.mode, [](server::BattleRecord& record) {
            BattleDriver::arm_for_a_duel(record);
            record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
        });
        ASSERT_THAT(BattleDriver::board().piece(13).CARD_EFFECTS,
                    ::testing::ElementsAre(protocol::CARDEFFECTS{"Cheer", 99}));
        LifeWatch lives(player);
        const int before = BattleDriver::board().piece(104).CARD_HEALTH;
        lives.watch({104});
        battle.enter({13, {5, 4}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(before - lives.lowest(104), 12 + 5 - 2);
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

class OnlineReckoning : public Online {};

TEST_F(OnlineReckoning, AnOnlineMoveCountsTheAurasThatTheReplysListsHold) {
    // The guest's pawn 106 waits on (5, 6) for the host's pawn 13, whose list the last reply has made say
    // Cheer 99; no piece round it gives it any.
    begin(as_guest);
    peer.move({13, {4, 5}});
    player.network.edit_reply("battleTurnOnline", [](protocol::RootObject& root) {
        root.data.battledata.piece(13).CARD_EFFECTS = {{"Cheer", 99}};
    });
    play({106, {5, 6}});
    // Once the guest's own move has been played the board holds that reply's lists.
    player.wait_until("the reply's lists", [] {
        return BattleDriver::board().piece(13).CARD_EFFECTS ==
               std::vector<protocol::CARDEFFECTS>{{"Cheer", 99}};
    });
    const int attack = BattleDriver::board().piece(13).CARD_ATTACK;
    const int before = BattleDriver::board().piece(106).CARD_HEALTH;
    LifeWatch lives(player);
    lives.watch({106});
    peer.move({13, {5, 6}});
    player.wait_until("the host's blow", [&] { return lives.lowest(106) != before; });
    player.each_frame = {};
    const rules::Fighter defender = BattleDriver::board().fighter(106);
    int shield = 0;
    for (const rules::Effect& effect : defender.effects) {
        shield += effect.type == rules::EffectType::Shield ? effect.value : 0;
    }
    EXPECT_EQ(before - lives.lowest(106), std::max(attack + 99 - shield, 0));
    battle.wait_for_turn();
    EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
}

class SkillReckoning : public ::testing::Test {
protected:
    /// Pawn 13 has the skill; pawn 12 has gone to (4, 4) and pawn 105 to (6, 5), each enemy has 60 lives. Of
    /// the enemy's passives only a Bodyguard of 6 on 103, straight beside 104, is left.
    void prepare(const Board& where, rules::SkillType skill, int value) {
        player.options.battle_scene = where.scene;
        battle.skip_lessons();
        battle.resume(where.mode, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{skill, rules::Kind::Queen, value, 1}};
            record.player.soldiers[12].energy = 5;
            for (server::Soldier& soldier : record.enemy.soldiers) {
                soldier.passives.clear();
                soldier.health = 60;
            }
            record.enemy.soldiers[10].passives = {{rules::PassiveType::Bodyguard, 6}};
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(SkillReckoning, ABlowsDefencePopupsReadTheListAsTheAurasLeftIt) {
    // 104 comes with a Shield of 10 and a Bodyguard of 99 in its list, and stands beside 103's Bodyguard of
    // 6: what counts is the Shield and then the 6. The 3D board tells what they give back, the flat boards
    // what they take off.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        SCOPED_TRACE(name_of(where));
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.piece(104).CARD_EFFECTS = {{"Shield", 10}, {"Bodyguard", 99}};
        });
        prepare(where, Bomb, 30);
        std::vector<Object> seen;
        std::vector<std::string> defences;
        player.each_frame = [&] {
            for (const Object& popup : player.find_all("value_popup")) {
                if (std::ranges::find(seen, popup) != seen.end()) {
                    continue;
                }
                seen.push_back(popup);
                const std::string text = popup["Text"].text();
                if (text.size() > 1 &&
                    (text.substr(1) == "10" || text.substr(1) == "6" || text.substr(1) == "99")) {
                    defences.push_back(text);
                }
            }
        };
        battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        // The flat boards take the Bodyguards off first, then the Shields.
        EXPECT_THAT(defences, where.mode == 0 ? ::testing::ElementsAre("+10", "+6")
                                              : ::testing::ElementsAre("-6", "-10"));
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

TEST_F(SkillReckoning, WithoutActionPanelsTheFlatScenesOwnPunchChangesOnlyTheLifeWhereItLands) {
    // The reply lets the Punch on 105 bounce on to 104 as well.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        prepare({"Tavrinel", mode}, Punch, 20);
        player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
            auto& history = root.data.battledata.move_history;
            history.at(history.size() - 2).SKILL_MOVE.SKILL_MOVE_HITS.push_back({104, 7, 4});
        });
        LifeWatch lives(player);
        const int direct = BattleDriver::board().piece(105).CARD_HEALTH;
        const int bounced = BattleDriver::board().piece(104).CARD_HEALTH;
        lives.watch({104, 105});
        battle.enter({13, {4, 5}, rules::Cast{Punch, {6, 5}}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(lives.lowest(105), direct - 20);
        // Less the Bodyguard of 6 that 103 gives it.
        EXPECT_EQ(lives.lowest(104), mode == 1 ? bounced - 14 : bounced);
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

TEST(BlowReckoning, AnAttackerFallsToARecoilAsTheBoardReckonsItAlsoWhereTheReplyKeepsItAlive) {
    // The reply lets pawn 13 live on with 5 where it struck from; the Recoil of 500 takes its life on the board.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        SCOPED_TRACE(name_of(where));
        Player player;
        player.options.battle_scene = where.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(where.mode, [](server::BattleRecord& record) {
            record.enemy.soldiers[11].passives = {{rules::PassiveType::Recoil, 500}};
            record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
        });
        player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            std::erase(data.player_graveyard, protocol::Grave{13});
            data.chess_field[4][5].Field_Player = 13;
            data.piece(13).CARD_HEALTH = 5;
        });
        bool fell = false;
        player.each_frame = [&] { fell |= !BattleDriver::board().square_of(13).on_board(); };
        battle.enter({13, {5, 4}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_TRUE(fell);
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

TEST(BlowReckoning, TheFlatScenesOpposingPunchStrikesEveryPieceItReachesWithOrWithoutActionPanels) {
    // The reply gives the answer a Punch of 20 on 12 that bounces on to 10, whose list holds a Shield of 4; the
    // own pieces have 60 lives and no passives. Each hit strikes with the 12 on the caster's card, less the
    // Shield, as its panels count it, or at once without them, so 12's life drops before the Punch bounces on;
    // the marks tell the reply's 20. Without the panels the bounce does not pause either: the popups follow
    // its sound.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.piece(10).CARD_EFFECTS = {{"Shield", 4}};
        });
        battle.resume(mode, [](server::BattleRecord& record) {
            for (server::Soldier& soldier : record.player.soldiers) {
                soldier.passives.clear();
                soldier.health = 60;
            }
            for (server::Soldier& soldier : record.enemy.soldiers) {
                soldier.skills = {{Punch, rules::Kind::Queen, 12, 1}};
                soldier.energy = 0;
            }
            record.turns = {{13, {4, 5}}, {105, {6, 5}}};
        });
        player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
            protocol::SKILL_MOVE& punch = root.data.battledata.move_history.back().SKILL_MOVE;
            punch = {.typ = "Punch", .value = 20, .y = 2, .x = 4, .SKILL_MOVE_HITS = {{12, 2, 4}, {10, 2, 2}}};
        });
        std::map<PieceId, int> lowest{{12, 60}, {10, 60}};
        std::vector<Object> seen;
        std::vector<std::string> marks;
        size_t punches = 0;
        std::optional<double> bounce, popup, direct;
        player.each_frame = [&] {
            for (auto& [id, life] : lowest) {
                life = std::min(life, BattleDriver::board().piece(id).CARD_HEALTH);
            }
            if (!direct && lowest[12] < 60) {
                direct = world().time.steady;
            }
            const size_t heard = std::ranges::count(player.mixer.played, "Card_Game_Skill_Punch");
            if (std::exchange(punches, heard) < heard && heard == 2) {
                bounce = world().time.steady;
            }
            for (const Object& shown : player.find_all("value_popup")) {
                if (std::ranges::find(seen, shown) != seen.end()) {
                    continue;
                }
                seen.push_back(shown);
                marks.push_back(shown["Text"].text());
                if (bounce && !popup && marks.back() == "-20") {
                    popup = world().time.steady;
                }
            }
        };
        battle.enter({11, {3, 3}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(lowest[12], 48);
        EXPECT_EQ(lowest[10], 52);
        // With the panels theirs come first: the card's 12 on each hit, the energy it costs with the first, and
        // the Shield that the second meets.
        const std::vector<std::string> marked{"-20", "-20", "-4"}, counted{"-12", "-1", "-12", "+4"};
        std::vector<std::string> expected = mode == 0 ? marked : counted;
        if (mode == 1) {
            expected.insert(expected.end(), marked.begin(), marked.end());
        }
        EXPECT_EQ(marks, expected);
        ASSERT_TRUE(bounce && popup && direct);
        EXPECT_LT(*direct, *bounce);
        if (mode == 0) {
            EXPECT_LT(*popup - *bounce, 0.1);
        }
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

TEST(BlowReckoning, TheRoundsCheckFellsAKingOnlyWhenItsSidesGraveyardListsIt) {
    // After the player's move the round's check strikes the own king: once with the king listed in the
    // graveyard but alive by the reply, once without life but not listed.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        for (const bool listed : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name_of(where), listed ? "listed" : "lifeless"));
            Player player;
            player.options.battle_scene = where.scene;
            BattleDriver battle(player);
            battle.skip_lessons();
            battle.resume(where.mode, [](server::BattleRecord& record) {
                record.turns = {{13, {4, 5}}, {105, {6, 5}}};
            });
            player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                protocol::Battledata& data = root.data.battledata;
                data.battle_info.battle_chess_to_player_roundbased = 1;
                data.battle_info.battle_chess_enemy_round = {{105}};
                if (listed) {
                    data.player_graveyard.push_back({5});
                } else {
                    data.piece(5).CARD_HEALTH = 0;
                }
            });
            bool fell = false;
            player.each_frame = [&] { fell |= !BattleDriver::board().square_of(5).on_board(); };
            battle.enter({12, {4, 4}});
            battle.wait_for_turn();
            player.each_frame = {};
            EXPECT_EQ(fell, listed);
        }
    }
}

} // namespace

TEST(BlowReckoning, ThePiecesThatGiveCheckTakeTheirEffectsFromTheReplyOnceTheCheckIsShown) {
    // The queen checks the king; the reply gives her a Shield of 7 that she did not have.
    for (const Board& where : {Board{"Tavrinel3D", 0}, Board{"Tavrinel3D", 1}, Board{"Tavrinel", 1}}) {
        SCOPED_TRACE(name_of(where));
        Player player;
        player.options.battle_scene = where.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(where.mode, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}}, {106, {6, 6}}};
        });
        const std::vector<protocol::CARDEFFECTS> shield{{"Shield", 7}};
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            ASSERT_EQ(root.data.battledata.battle_info.battle_chess_to_enemy, 1);
            root.data.battledata.piece(4).CARD_EFFECTS = shield;
        });
        std::optional<double> taken, turn;
        bool playing = false;
        player.each_frame = [&] {
            const double now = world().time.game;
            if (!taken && BattleDriver::board().piece(4).CARD_EFFECTS == shield) {
                taken = now;
            }
            playing |= !BattleDriver::controller().awaits_player();
            if (playing && !turn && BattleDriver::controller().awaits_player()) {
                turn = now;
            }
        };
        battle.enter({4, {5, 8}});
        battle.wait_for_turn();
        player.wait(0.1f);
        player.each_frame = {};
        ASSERT_TRUE(taken && turn);
        // Well before the reply takes the board over: the round's changes and the answer come between.
        EXPECT_GT(*turn - *taken, 1.5);
    }
}
