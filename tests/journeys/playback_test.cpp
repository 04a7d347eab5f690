/*
 * Plays the same prepared battles in each view of the board and checks that the device ends every
 * round as the server does. A test has resume() write the armies and the turns already played into
 * the server's record, then enters a move, takes pictures along the playback and closes with
 * finish_round(), which waits for the turn and compares. The order matters: a move is legal only
 * in the position that the recorded turns lead to. The pictures are by the way, as a view that
 * does not show a moment passes over it.
 */
#include <gmock/gmock.h>

#include <random>
#include <ranges>

#include "journeys/harness/battle_driver.h"
#include "rules/names.h"
#include "rules/skill_reach.h"

using namespace journey;
using ::testing::IsEmpty;
using enum rules::SkillType;

namespace {

/// A battle scene with one of its animation modes.
struct View {
    const char* scene;
    int mode;
};

// The test names are made from this text, as in Tavrinel3D_mode_0, so it may hold only letters,
// digits and underscores.
std::ostream& operator<<(std::ostream& stream, const View& view) {
    return stream << view.scene << "_mode_" << view.mode;
}

/// Every way of showing a battle has to show the same battle.
class Playback : public ::testing::TestWithParam<View> {
protected:
    Playback() {
        // The scene is chosen before the driver is used, as the battle opens in the scene that the
        // options name.
        player.options.battle_scene = GetParam().scene;
        battle.skip_lessons();
        player.each_frame = [this] {
            // After the first failure the camera is no longer checked, or one fault would be told
            // again in each frame that follows.
            if (!HasFailure()) {
                EXPECT_THAT(battle.camera_faults(), IsEmpty());
            }
        };
    }

    // The 3D scene has modes 1 and 2 as well, which count as flat here: their effects go by the
    // fx_ names.
    bool in_3d() const { return player.options.battle_scene == "Tavrinel3D" && GetParam().mode == 0; }

    /// The object that shows a skill's impact, or a plain "hit".
    std::string impact_of(std::string name) const {
        if (!in_3d()) {
            return "fx_" + name;
        }
        // These break the rule below, by which the first letter turns small after the prefix: Heal
        // becomes prefab_heal, while Fireblast would become prefab_fireblast and has to be looked
        // up.
        const std::map<std::string, std::string> irregular{{"hit", "HIT_PREFAB"},
                                                           {"Fireblast", "prefab_fireblast_flame"},
                                                           {"Poisonshots", "prefab_poisonshot_hit"},
                                                           {"Groupprotect", "prefab_groupprotect_yellow"}};
        if (irregular.contains(name)) {
            return irregular.at(name);
        }
        name[0] = static_cast<char>(std::tolower(name[0]));
        return "prefab_" + name;
    }

    void resume(const std::function<void(server::BattleRecord&)>& prepare) {
        battle.resume(GetParam().mode, prepare);
    }

    /// Takes a picture a moment after that object appears, unless the mode skips it.
    void shot_at(const std::string& object, const std::string& moment, float delay) {
        // The wait also ends when the controller awaits the player, because the round is then over
        // and the object can no longer come. Without that a mode that leaves it out would run into
        // the 60 s limit.
        player.wait_until(
            object, [&] { return player.sees(object) || battle.controller().awaits_player(); }, 60);
        if (player.sees(object)) {
            player.shot(fmt::format("mode{}-{}", GetParam().mode, moment), delay);
        }
    }

    void finish_round() {
        battle.wait_for_turn();
        player.frame();
        EXPECT_THAT(battle.differences(), IsEmpty());
    }

    void expect_nothing_left_behind() {
        // Gives the last effects time to run out before their layers are looked at. A layer that
        // the scene does not have counts as empty, and is tested for first so that find() is not
        // asked for it.
        player.wait(8);
        for (const char* layer : {"Effects", "pnl_AnimationField", "ChessThunder", "StageEffects"}) {
            EXPECT_TRUE(!player.sees(layer) || player.find(layer).children().empty()) << layer;
        }
    }

    Player player;
    // Must stay below the player: members are built in the order of their declaration, and the
    // driver is built on the player.
    BattleDriver battle{player};
};

TEST_P(Playback, EverySkill) {
    // The castling skills play in the castling test.
    for (const rules::SkillFacts& facts :
         rules::skill_facts | std::views::filter([](const auto& facts) { return !facts.castling; })) {
        const rules::SkillType skill = facts.type;
        const std::string name(rules::name_of(skill));
        SCOPED_TRACE(name);
        resume([&](server::BattleRecord& record) {
            // Index 12 is piece 13, the pawn that moves and casts. Of the skill's numbers, the 30
            // is its strength.
            record.player.soldiers[12].skills = {{skill, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        // A supportive skill goes to the player's own pawn 12, which the first recorded turn put
        // on (4, 4); any other goes to the enemy's pawn 105 on (6, 5).
        const Square target = rules::is_supportive(skill) ? Square{4, 4} : Square{6, 5};
        battle.enter({13, {4, 5}, rules::Cast{skill, target}});
        if (in_3d()) {
            // The walk comes before the flight and the flight before the impact, so the waits have
            // to stand in this order; one for a moment already past would last until the round's
            // end.
            shot_at("prefab_landing", "walk", 0);
            shot_at(impact_of(name) + "_fly", name + "-flight", 0.3f);
        }
        shot_at(impact_of(name), name, 0.4f);
        finish_round();
        // The two recorded turns are entries 0 and 1 of the history, which makes the move entered
        // here entry 2.
        EXPECT_EQ(Api::GetInstance().getObject()->battledata.move_history.at(2).SKILL_MOVE.typ, name);
    }
    expect_nothing_left_behind();
}

TEST_P(Playback, CastlingWithEachOfItsPassivesOrWithASkill) {
    /// What the king brings to its castling, and what it casts on the way.
    struct Castling {
        std::string effect;
        server::Soldier king;
        std::optional<rules::Cast> cast;
    };
    // A passive is at work without being cast, so this castling carries no cast, while the one
    // below gives the king the skill, the energy for it and a target.
    const auto with_passive = [](rules::PassiveType passive) {
        return Castling{std::string(rules::name_of(passive)), {.passives = {{passive, 30}}}, {}};
    };
    const auto with_skill = [](rules::SkillType skill, Square target) {
        return Castling{std::string(rules::name_of(skill)),
                        {.energy = 5, .skills = {{skill, rules::Kind::King, 30, 1}}},
                        rules::Cast{skill, target}};
    };
    // The last one aims at the rook that the castling moves away.
    for (const Castling& castling :
         {with_passive(rules::PassiveType::Fireblast), with_passive(rules::PassiveType::Poisonshots),
          with_passive(rules::PassiveType::Groupprotect), with_skill(Heal, {2, 7}),
          with_skill(Shield, {1, 8})}) {
        SCOPED_TRACE(castling.effect);
        resume([&](server::BattleRecord& record) {
            // Index 4 is piece 5, the king.
            server::Soldier& king = record.player.soldiers[4];
            king.passives = castling.king.passives;
            if (castling.cast) {
                king.skills = castling.king.skills;
                king.energy = castling.king.energy;
            }
            // Knight 7 and bishop 6 leave the squares between the king on (1, 5) and the rook on
            // (1, 8), after pawn 13 has made way for the bishop. The enemy's pawn 101 merely steps
            // forward to fill its turns.
            record.turns = {{13, {4, 5}},  {101, {6, 1}}, {7, {3, 6}},
                            {101, {5, 1}}, {6, {2, 5}},   {101, {4, 1}}};
        });
        battle.enter({5, {1, 7}, castling.cast});
        player.shot(fmt::format("mode{}-castling", GetParam().mode), in_3d() ? 3.4f : 0.5f);
        shot_at(impact_of(castling.effect), "castling-" + castling.effect, 0.5f);
        shot_at("value_popup", "castling-" + castling.effect + "-popups", 0.3f);
        finish_round();
        // Castling is entered as the king's move to (1, 7); that rook 8 has come to (1, 6) shows
        // that it was taken as one.
        EXPECT_EQ(battle.board().square_of(8), (Square{1, 6}));
        // Six turns were recorded, so the castling is entry 6. Its skill field names the effect
        // for a passive just as for a cast skill.
        EXPECT_EQ(Api::GetInstance().getObject()->battledata.move_history.at(6).SKILL_MOVE.typ,
                  castling.effect);
    }
}

TEST_P(Playback, AHitWithEveryModifierAndARecoilThatFellsTheAttacker) {
    using enum rules::PassiveType;
    resume([](server::BattleRecord& record) {
        record.player.soldiers[12].passives = {{Leech, 3}, {Rage, 4}};
        record.player.soldiers[12].attack = 12;
        record.player.soldiers[11].passives = {{Cheer, 5}};
        // The enemy's pawns follow its back row in the army, so index 11 is piece 104, the one
        // struck. Its Recoil of 500 is far more than the attacker can survive.
        record.enemy.soldiers[11].passives = {{Intimidate, 2}, {Recoil, 500}};
        record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
    });
    // Read before the move is entered, as the playback lowers it.
    const int health = battle.board().piece(104).CARD_HEALTH;
    battle.enter({13, {5, 4}});
    // The flat board's overlays show a plain hit by its walk alone; the action panels tell it first.
    const bool panels = player.options.battle_scene == "Tavrinel" && GetParam().mode == 1;
    if (in_3d() || panels) {
        shot_at(impact_of("hit"), "hit", 0.2f);
    }
    if (panels) {
        shot_at("value_popup", "popup", 0.3f);
    }
    player.wait_until("the damage", [&] { return battle.board().piece(104).CARD_HEALTH != health; });
    // The attack of 12 gains 5 from the Cheer of pawn 12 and loses 2 to the defender's Intimidate,
    // which makes 15. The attacker's Rage adds nothing to this blow.
    EXPECT_EQ(battle.board().piece(104).CARD_HEALTH, health - (12 + 5 - 2));
    if (in_3d()) {
        shot_at("value_popup", "popup", 0.3f);
    }
    player.wait_until("the attacker's fall", [&] { return !battle.board().square_of(13).on_board(); });
    // The attacker has to fall within the playback, before the player is given the turn, and not
    // just when the board is put right at its end.
    EXPECT_FALSE(battle.controller().awaits_player());
    if (in_3d()) {
        shot_at("prefab_death_normal", "death", 0.6f);
    }
    finish_round();
}

TEST_P(Playback, EachCauseOfDeathEndsAPieceInItsOwnWay) {
    struct Death {
        std::string cause;
        std::optional<rules::SkillType> skill;
    };
    // Poison kills at the end of the round, Fireblast as the passive of a castling.
    for (const auto& [cause, skill] : std::initializer_list<Death>{{"bow", Bow},
                                                                   {"punch", Punch},
                                                                   {"bomb", Bomb},
                                                                   {"thunderforce", Thunderforce},
                                                                   {"poison", Poison},
                                                                   {"fireblast", {}}}) {
        SCOPED_TRACE(cause);
        resume([&](server::BattleRecord& record) {
            for (server::Soldier& enemy : record.enemy.soldiers) {
                // With 20 life against a strength of 500, whatever the effect strikes dies of it
                // in this round, and by the cause under test.
                enemy.health = 20;
            }
            // Without a skill the cause is the king's passive, which needs the longer history that
            // clears the way for castling.
            if (skill) {
                record.player.soldiers[12].skills = {{*skill, rules::Kind::Queen, 500, 1}};
                record.player.soldiers[12].energy = 5;
                record.turns = {{12, {4, 4}}, {105, {6, 5}}};
            } else {
                record.player.soldiers[4].passives = {{rules::PassiveType::Fireblast, 500}};
                record.turns = {{13, {4, 5}},  {101, {6, 1}}, {7, {3, 6}},
                                {101, {5, 1}}, {6, {2, 5}},   {101, {4, 1}}};
            }
        });
        if (skill) {
            battle.enter({13, {4, 5}, rules::Cast{*skill, {6, 5}}});
        } else {
            battle.enter({5, {1, 7}});
        }
        const std::string effect = "prefab_death_" + cause;
        player.wait_until(
            effect, [&] { return player.sees(effect) || battle.controller().awaits_player(); }, 60);
        // The other views may end the round without a death effect of this name, so there the wait
        // alone is made and nothing is asked of it.
        if (in_3d()) {
            EXPECT_TRUE(player.sees(effect));
            player.shot(fmt::format("mode0-death-{}", cause), 0.5f);
        }
        finish_round();
        // The skills are aimed at pawn 105, so its fall can be checked by name. The castling names
        // no target, and finish_round() alone judges whom it felled.
        if (skill) {
            EXPECT_FALSE(battle.board().square_of(105).on_board());
        }
    }
}

TEST_P(Playback, PoisonTakesItsTollAfterEachRound) {
    resume([](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{Poison, rules::Kind::Queen, 3, 1}};
        record.player.soldiers[12].energy = 5;
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
    // Here the move is made by hand instead of through enter(), to pass through the aiming: the
    // pawn, its goal, the skill's button, the target, and then the button that sends it all.
    battle.tap_square({2, 5});
    battle.tap_square({4, 5});
    player.tap("ATTACK_1");
    battle.tap_square({6, 5});
    player.shot("aiming");
    player.tap("btn_go");
    finish_round();
    // Read after the first round is finished, so that whatever the cast itself cost is already
    // taken off. The next move is a quiet one, and the 3 lost in it can come from the poison
    // alone.
    const int health = battle.board().piece(105).CARD_HEALTH;
    battle.enter({9, {3, 1}});
    finish_round();
    EXPECT_EQ(battle.board().piece(105).CARD_HEALTH, health - 3);
}

TEST_P(Playback, APawnCapturesAndIsPromoted) {
    resume([](server::BattleRecord& record) {
        // Index 8 is pawn 9, made strong enough to fell what it captures at one blow; otherwise it
        // would not get through to the last row.
        record.player.soldiers[8].attack = 500;
        record.turns = {{9, {4, 1}}, {108, {6, 8}}, {9, {5, 1}}, {108, {5, 8}},
                        {9, {6, 1}}, {108, {4, 8}}, {9, {7, 2}}, {108, {3, 8}}};
    });
    // The recorded turns have brought the pawn to (7, 2), from where it captures the rook 109 on
    // (8, 1) and is promoted in the same move.
    battle.enter({.piece = 9, .to = {8, 1}, .promotion = rules::Kind::Knight});
    if (GetParam().mode == 0) {
        shot_at("prefab_death_normal", "capture", 2.9f);
    }
    finish_round();
    EXPECT_EQ(Api::GetInstance().getObject()->battledata.piece(9).CARD_TYPE, "Knight");
    // Where there is a 3D board, the captured rook's figure must have reached its own place in the
    // graveyard once the 8 s are over.
    if (player.sees("ChessBoard3D")) {
        player.wait(8);
        EXPECT_EQ(player.find("Player_109").position(), player.find("ChessBoard3DGraveEnemy/109").position());
    }
}

TEST_P(Playback, ACheckThatFellsTheKingEndsTheBattle) {
    // A check fells a king that the board already counts without life before it strikes.
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.piece(113).CARD_HEALTH = 0;
    });
    resume([](server::BattleRecord& record) {
        // The server's king has 1 life left, so the check's strike kills it, although the device
        // was told 0 above. Index 4 of the enemy's army is piece 113.
        record.enemy.soldiers[4].health = 1;
        record.turns = {{13, {4, 5}}, {106, {6, 6}}};
    });
    // Pawn 13 has opened the queen's diagonal to (5, 8), and pawn 106, by leaving (7, 6), the one
    // from there to the king on (8, 5). The pawn on (7, 7) could still step in between, so it is
    // the strike that ends the battle and not a mate.
    battle.enter({4, {5, 8}});
    // On the 3D board the king falls before the flat board tells of the check.
    if (in_3d()) {
        shot_at("prefab_check", "threat", 1.2f);
        shot_at("prefab_death_checkmate", "mate", 0.6f);
    }
    shot_at("pnl_Chess", "check", 0.6f);
    shot_at("check_frame", "check-strike", 1.2f);
    finish_round();
    EXPECT_FALSE(player.sees("pnl_player_113"));
    player.wait_for("anim_victory", 1);
}

TEST_P(Playback, RandomBattlesAgreeWithEveryReplyWhileTheSpeedButtonIsPressed) {
    // Seeded with the mode, so that a battle that fails draws the same numbers when it is run
    // again.
    std::mt19937 random(GetParam().mode);
    for (int round_of_battles = 0; round_of_battles < 2; ++round_of_battles) {
        player.load();
        const tables::Tables tables = content();
        resume([&](server::BattleRecord& record) {
            for (server::Army* army : {&record.player, &record.enemy}) {
                for (server::Soldier& soldier : army->soldiers) {
                    // Keeps a card in its pair within the dozen and draws one of the two, then one
                    // of four dozens. Card 8 gives 7 % 12 / 2 * 2 + 1 = 7, so 7 or 8, plus 0, 12,
                    // 24 or 36.
                    const int card =
                        (soldier.unit.card_id - 1) % 12 / 2 * 2 + 1 + random() % 2 + random() % 4 * 12;
                    // Each soldier is enlisted anew at its card's top level, so that its values
                    // fit the card drawn.
                    soldier = server::enlist(
                        {1, card, tables.cards.at(card).top_level(), tables.cards.at(card).rarity}, tables);
                }
            }
        });
        for (int round = 0; round < 25 && !battle.controller().is_over(); ++round) {
            player.tap("autoplayButton_on");
            // Autoplay is switched off again straight away where its button shows, which leaves it
            // the one move and gives the loop its turn back after each round.
            if (player.sees("autoplayButton_off")) {
                player.tap("autoplayButton_off");
            }
            // Waits from 0 to 2.9 s, so that the speed button below falls into a different moment
            // of the playback each time. The battle may end during the wait, hence the second look
            // at is_over().
            player.wait(static_cast<float>(random() % 30) / 10);
            // The first battle runs at its normal speed, and the second has the button pressed
            // once in each round.
            if (round_of_battles == 1 && !battle.controller().is_over()) {
                player.tap("speedButtons");
            }
            finish_round();
        }
        expect_nothing_left_behind();
    }
}

// The 3D scene is run in three modes and the flat one in two. Each test above runs once for each
// of these five.
INSTANTIATE_TEST_SUITE_P(In, Playback,
                         ::testing::Values(View{"Tavrinel3D", 0}, View{"Tavrinel3D", 1},
                                           View{"Tavrinel3D", 2}, View{"Tavrinel", 0}, View{"Tavrinel", 1}),
                         ::testing::PrintToStringParamName());

} // namespace
