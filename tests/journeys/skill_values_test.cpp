// What a skill tells on each board, and what it leaves of the numbers until the reply takes over.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "rules/names.h"
#include "support/text.h"

using namespace journey;
using enum rules::SkillType;

namespace {

class SkillValues : public ::testing::Test {
protected:
    SkillValues() {
        player.options.battle_scene = "Tavrinel3D";
        battle.skip_lessons();
    }

    /// The queen stands on (4, 4) with the skill, the pawn 105 on (6, 5) between 104, a Bodyguard of 4, and
    /// 106.
    void prepare(rules::SkillType skill, int animation_mode, int value = 30) {
        battle.resume(animation_mode, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{skill, rules::Kind::Queen, value, 1}};
            record.player.soldiers[12].energy = 5;
            record.enemy.soldiers[11].passives = {{rules::PassiveType::Bodyguard, 4}};
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(SkillValues, OnThe3DBoardABlowsDefenceGivesBackAndTheSkillLeavesTheLives) {
    // A skill that strikes, and one that heals the queen and those beside her.
    for (const auto& [skill, target] : {std::pair{Bomb, Square{6, 5}}, std::pair{Heal, Square{4, 4}}}) {
        SCOPED_TRACE(rules::name_of(skill));
        prepare(skill, 0);
        std::vector<PieceId> watched{104, 105, 106};
        std::map<PieceId, int> before;
        // Each piece's popups: a blow, then what its Bodyguard gives back.
        std::map<PieceId, std::vector<std::string>> popups, expected;
        for (const PieceId id : watched) {
            expected[id] = {"-30"};
            if (!BattleDriver::board().piece(id).CARD_EFFECTS.empty()) {
                expected[id].push_back("+4");
            }
        }
        watched.insert(watched.end(), {4, 12, 13});
        for (const PieceId id : watched) {
            before[id] = BattleDriver::board().piece(id).CARD_HEALTH;
        }
        std::vector<Object> seen;
        bool changed = false, marked = false;
        const std::string mark = fmt::format("pnl_{}_{}_mark_skill", target.y, target.x);
        player.each_frame = [&] {
            // Up to the marks on the flat board, which come after the popups.
            marked |= !seen.empty() && player.sees(mark);
            if (marked) {
                return;
            }
            for (const PieceId id : watched) {
                changed |= BattleDriver::board().piece(id).CARD_HEALTH != before[id];
            }
            const Object effects = player.find("StageEffects");
            for (const Object& popup : effects ? effects.children() : std::vector<Object>()) {
                if (popup.name() != "value_popup" || std::ranges::find(seen, popup) != seen.end()) {
                    continue;
                }
                seen.push_back(popup);
                // Popups that come together stand apart: each belongs to the nearest piece.
                const auto distance = [&](PieceId id) {
                    const Vec3 apart =
                        popup.position() - player.find(fmt::format("Player_{}", id)).position();
                    return glm::length(Vec2(apart.x, apart.z));
                };
                popups[*std::ranges::min_element(watched, {}, distance)].push_back(popup["Text"].text());
            }
        };
        battle.enter({13, {4, 5}, rules::Cast{skill, target}});
        if (skill == Bomb) {
            player.wait_until("what the Bodyguard gives back", [&] {
                return std::ranges::any_of(player.find_all("value_popup"),
                                           [](const Object& popup) { return popup["Text"].text() == "+4"; });
            });
            player.shot("bodyguard-popup", 0.3f);
        }
        player.wait_until("the marks", [&] { return marked; });
        player.each_frame = {};
        EXPECT_FALSE(changed);
        if (skill == Bomb) {
            for (const PieceId id : {104, 105, 106}) {
                EXPECT_EQ(popups[id], expected[id]) << id;
            }
        }
        battle.wait_for_turn();
        EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
    }
}

TEST_F(SkillValues, TheQuickMarksLeaveABlowToTheReplyAndAModeWithoutAViewShowsNoSkill) {
    // A mode for which the scene has no view, and the quick one; a blow that all survive.
    for (const int mode : {5, -1, 2}) {
        SCOPED_TRACE(mode);
        prepare(Bomb, 2, 5);
        player.preferences.set_int("Animation", mode);
        const auto lives = [] {
            std::vector<int> now;
            for (const PieceId id : {104, 105, 106}) {
                now.push_back(BattleDriver::board().piece(id).CARD_HEALTH);
            }
            return now;
        };
        const std::vector<int> before = lives();
        battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
        bool aimed = true, marked = false, in_3d = false;
        std::optional<std::vector<int>> after_marks;
        player.each_frame = [&] {
            const bool shown = player.sees("pnl_6_5_mark_skill");
            // The mark of the player's aim goes first.
            aimed &= shown;
            if (marked && !shown && !after_marks) {
                after_marks = lives();
            }
            marked |= !aimed && shown;
            in_3d |= player.sees("prefab_bomb_fly") || player.sees("HIT_PREFAB");
        };
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(marked, mode == 2);
        if (marked) {
            EXPECT_EQ(after_marks, before);
        }
        EXPECT_FALSE(in_3d);
        EXPECT_NE(lives(), before);
    }
}

TEST_F(SkillValues, InThe3DSceneAnAttackersPassivesCountWithItsBlow) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        battle.resume(mode, [](server::BattleRecord& record) {
            BattleDriver::arm_for_a_duel(record);
            record.player.soldiers[12].health = 20;
            record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
        });
        // When the defender's life changes, and when the attacker's Leech and Recoil change its own.
        std::optional<double> blow, passives;
        const int attacker = BattleDriver::board().piece(13).CARD_HEALTH;
        const int defender = BattleDriver::board().piece(104).CARD_HEALTH;
        player.each_frame = [&] {
            const double now = world().time.game;
            if (!blow && BattleDriver::board().piece(104).CARD_HEALTH != defender) {
                blow = now;
            }
            if (!passives && BattleDriver::board().piece(13).CARD_HEALTH != attacker) {
                passives = now;
            }
        };
        battle.play({13, {5, 4}});
        player.each_frame = {};
        ASSERT_TRUE(blow && passives);
        EXPECT_EQ(*passives, *blow);
    }
}

TEST_F(SkillValues, ASkillNameCountsOnlyAsTheReplySpellsIt) {
    const std::function<std::string(std::string)> misspellings[] = {
        [](std::string name) { return support::to_lower(name); },
        [](std::string name) { return name + " "; }};
    // A name that the game does not know marks its target on the 3D board and in the quick marks, as long as
    // those mark a skill; the overlays show nothing of it.
    const std::pair<int, float> modes[] = {{0, 1.25f}, {1, 0}, {2, 0.75f}};
    // Its mark has no icon of its own.
    player.expect_error("no asset \"Bomb \"");
    for (const auto& [mode, marked_for] : modes) {
        for (const auto& misspell : misspellings) {
            SCOPED_TRACE(fmt::format("mode {}, \"{}\"", mode, misspell("Bomb")));
            prepare(Bomb, mode);
            // The player's move; the answer does without its skill.
            player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                auto& history = root.data.battledata.move_history;
                history.at(history.size() - 2).SKILL_MOVE.typ = misspell("Bomb");
                history.back().SKILL_MOVE.typ.clear();
            });
            battle.enter({13, {4, 5}, rules::Cast{Bomb, {6, 5}}});
            bool launched = false, aimed = true;
            std::vector<std::pair<double, double>> marked;
            player.each_frame = [&] {
                launched |= player.sees("prefab_bomb_fly") || player.sees("fx_missile");
                const bool shown = player.sees("pnl_6_5_mark_skill");
                // The mark of the player's aim goes first.
                aimed &= shown;
                if (!aimed && shown) {
                    const double now = world().time.game;
                    if (marked.empty() || marked.back().second < now - 0.1) {
                        marked.emplace_back(now, now);
                    }
                    marked.back().second = now;
                }
            };
            battle.wait_for_turn();
            player.each_frame = {};
            EXPECT_FALSE(launched);
            if (marked_for == 0) {
                EXPECT_THAT(marked, ::testing::IsEmpty());
            } else {
                ASSERT_EQ(marked.size(), 1u);
                EXPECT_NEAR(marked[0].second - marked[0].first, marked_for, 0.08);
            }
            EXPECT_THAT(battle.differences(), ::testing::IsEmpty());
        }
    }
}

TEST_F(SkillValues, TheRoundsPoisonLeavesTheLifeToTheReplyInThe3DScene) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        battle.resume(mode, [](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{Poison, rules::Kind::Queen, 3, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        battle.play({13, {4, 5}, rules::Cast{Poison, {6, 5}}});
        // The next round's toll, and when the life of the poisoned pawn changes.
        std::optional<double> toll, change;
        int life = BattleDriver::board().piece(105).CARD_HEALTH;
        player.each_frame = [&] {
            const double now = world().time.game;
            for (const Object& popup : player.find_all("value_popup")) {
                if (!toll && popup["Text"].text() == "-3") {
                    toll = now;
                }
            }
            if (!change && BattleDriver::board().piece(105).CARD_HEALTH != life) {
                change = now;
            }
        };
        battle.enter({9, {3, 1}});
        battle.wait_for_turn();
        player.each_frame = {};
        ASSERT_TRUE(toll && change);
        // Not with its toll, but when the reply takes over after the answer.
        EXPECT_GT(*change, *toll + 0.7);
        EXPECT_EQ(BattleDriver::board().piece(105).CARD_HEALTH, life - 3);
    }
}

TEST_F(SkillValues, AKingThatFallsInACheckTakesOnlyItsOwnAndTheFirstFrameAlong) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // The queen checks the king, which has 1 left and none on the board before the check strikes; the
        // reply names the pawn on (4, 5) as a second checker.
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.piece(113).CARD_HEALTH = 0;
        });
        battle.resume(mode, [](server::BattleRecord& record) {
            record.enemy.soldiers[4].health = 1;
            record.turns = {{13, {4, 5}}, {106, {6, 6}}};
        });
        player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
            root.data.battledata.battle_info.battle_chess_player.push_back({13});
        });
        std::vector<size_t> frames{0};
        player.each_frame = [&] {
            const size_t now = player.find_all("check_frame").size();
            if (now != frames.back()) {
                frames.push_back(now);
            }
        };
        battle.enter({4, {5, 8}});
        battle.wait_for_turn();
        player.each_frame = {};
        // The king's and both checkers'; the second checker's while the king walks off the flat board; none.
        EXPECT_THAT(frames, ::testing::ElementsAre(0, 3, 1, 0));
    }
}

TEST_F(SkillValues, GroupprotectsShieldsStandUntilTheOverlayTakesThemAway) {
    battle.resume(1, [](server::BattleRecord& record) {
        record.player.soldiers[4].passives = {{rules::PassiveType::Groupprotect, 30}};
        record.turns = {{13, {4, 5}}, {101, {6, 1}}, {7, {3, 6}}, {101, {5, 1}}, {6, {2, 5}}, {101, {4, 1}}};
    });
    battle.enter({5, {1, 7}});
    player.wait_until("the shields", [&] { return player.sees("fx_Shield"); });
    player.wait(1.9f);
    player.shot("groupprotect-shields", 0);
    EXPECT_TRUE(player.sees("fx_Shield")) << "gone before the Statusheal popups have had their second";
    player.wait(0.2f);
    EXPECT_FALSE(player.sees("fx_Shield"));
    battle.wait_for_turn();
}

} // namespace
