// The choices of a turn that the reply's own cards decide: which skills can be aimed, and when a pawn is
// promoted.

#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The four offensive skills that no card of ours has are aimed at enemies all the same, and sent as named.
TEST(Battle, ASkillIsAimedOnlyByItsExactNameAndReachAndTheOffensiveOnesOfNoCardAreSentByName) {
    struct Case {
        const char* first_skill;
        const char* second_direction;
        std::array<bool, 3> open;
    };
    for (const Case& spelled :
         {Case{"bomb", "queen", {false, false, true}}, Case{"Fireblast", "Queen", {false, true, true}},
          Case{"IceStaff", "Queen", {true, true, true}}}) {
        SCOPED_TRACE(spelled.first_skill);
        Player player;
        BattleDriver battle(player);
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            std::vector<protocol::CARDSkills>& skills = root.data.battledata.piece(13).CARD_Skills;
            skills.at(0).SKILL_TYP = spelled.first_skill;
            skills.at(1).SKILL_DIRECTION = spelled.second_direction;
        });
        battle.resume(1, [](server::BattleRecord& record) {
            const rules::Skill bomb{rules::SkillType::Bomb, rules::Kind::Queen, 10, 0};
            record.player.soldiers[12].skills = {bomb, bomb, bomb};
        });
        if (spelled.second_direction == std::string_view("queen")) {
            // The reach icon is named after the direction as it is spelled.
            player.expect_error("no asset \"queenW\"");
        }
        battle.tap_square({2, 5});
        battle.tap_square({4, 5});
        for (int slot = 0; slot < 3; ++slot) {
            const std::string button = fmt::format("ATTACK_{}", slot + 1);
            EXPECT_EQ(player.find(button).get<Button>().enabled, spelled.open[slot]) << button;
            EXPECT_EQ(player.sees(fmt::format("{}/{}_BLOCK", button, button)), !spelled.open[slot]) << button;
        }
        if (spelled.open[0]) {
            // Up the file from (4, 5) the Queen's reach passes the piece's own old square to the pawn on (7,
            // 5).
            player.tap("ATTACK_1");
            EXPECT_TRUE(player.sees("pnl_7_5_mark_skill/Target"));
            player.shot("foreign-skill");
            player.tap("btn_go");
            EXPECT_THAT(player.requests().back().request.url, EndsWith("/13/4/5/IceStaff/7/5/null"));
            // Our server knows no such skill: its reason is shown, and the board is given back.
            EXPECT_NE(player.text_of("Messagebox/Text_info"), "");
            player.tap("Messagebox/btn_ok");
            battle.wait_for_turn();
            EXPECT_TRUE(battle.controller().awaits_player());
        }
    }
}

TEST(Battle, APawnIsPromotedToTheChosenKindWhenItsAttackLessTheTargetsShieldsTakesTheLastHealth) {
    // Pawn 9 with 20 attack takes the rook on (8, 1) beside its own rook's Cheer of 5, which its list holds:
    // no aura counts, nor a Bodyguard, nor a "shield" spelled otherwise.
    struct Case {
        int health;
        std::vector<protocol::CARDEFFECTS> effects;
        bool asks;
    };
    const Case cases[] = {{20, {}, true},
                          {21, {}, false},
                          {15, {{"Shield", 5}}, true},
                          {16, {{"Shield", 5}}, false},
                          {20, {{"Bodyguard", 5}, {"shield", 5}}, true}};
    for (size_t i = 0; i < 2 * std::size(cases); ++i) {
        const std::string scene = i < std::size(cases) ? "Tavrinel3D" : "Tavrinel";
        const Case& target = cases[i % std::size(cases)];
        SCOPED_TRACE(fmt::format("{}: {} lives, {} effects", scene, target.health, target.effects.size()));
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            protocol::Player& rook = data.piece(data.chess_field[8][1].Field_Player);
            rook.CARD_HEALTH = target.health;
            rook.CARD_EFFECTS = target.effects;
            EXPECT_THAT(data.piece(9).CARD_EFFECTS, ::testing::Contains(protocol::CARDEFFECTS{"Cheer", 5}));
        });
        battle.resume(1, [](server::BattleRecord& record) {
            for (server::Soldier& soldier : record.enemy.soldiers) {
                soldier.passives.clear();
                soldier.health = 10;
            }
            record.player.soldiers[8].attack = 20;
            record.player.soldiers[0].passives = {{rules::PassiveType::Cheer, 5}};
            record.turns = {{9, {4, 1}},   {108, {6, 8}}, {9, {5, 1}},   {108, {5, 8}}, {9, {6, 1}},
                            {108, {4, 8}}, {9, {7, 2}},   {107, {6, 7}}, {1, {6, 1}},   {107, {5, 7}}};
        });
        battle.tap_square({7, 2});
        battle.tap_square({8, 1});
        player.tap("btn_go");
        if (!target.asks) {
            EXPECT_FALSE(player.sees("btn_Knight"));
            EXPECT_THAT(player.requests().back().request.url, EndsWith("/9/8/1/0/0/0/null"));
            battle.wait_for_turn();
            continue;
        }
        if (target.effects.empty() && scene == "Tavrinel3D") {
            player.shot("promotion");
        }
        player.tap("btn_Knight");
        EXPECT_THAT(player.requests().back().request.url, EndsWith("/9/8/1/0/0/0/Knight"));
        battle.wait_for_turn();
        EXPECT_EQ(battle.board().piece(9).CARD_TYPE, "Knight");
    }
}

TEST(Battle, ATentativeMoveIsTakenBackWhollyAndTheHelpShowsThePieceOnShow) {
    Player player;
    BattleDriver battle(player);
    battle.resume(1, [](server::BattleRecord& record) {
        record.turns = {{13, {4, 5}}, {104, {5, 4}}};
        record.enemy.soldiers[3].skills = {{rules::SkillType::Bomb, rules::Kind::Knight, 77, 1}};
    });
    for (const char* way_back : {"btn_return", "_PlayerInfo/btn_close"}) {
        battle.tap_square({4, 5});
        player.shot("attack-mark");
        battle.tap_square({5, 4});
        EXPECT_FALSE(player.sees("pnl_player_104"));
        player.tap(way_back);
        EXPECT_THAT(battle.differences(), IsEmpty());
        EXPECT_FALSE(player.sees("pnl_AttackMenue"));
    }
    battle.tap_square({8, 4});
    // The help button puts the touched piece's panel away first.
    player.tap("btn_help");
    EXPECT_FALSE(player.sees("_EnemyInfo"));
    player.tap("GameTutorialHelp/btn_close");
    battle.tap_square({8, 4});
    player.tap("_EnemyInfo/pnl_Player_ATT_1_Info");
    EXPECT_THAT(player.text_of("txt_tutorial"), HasSubstr("77"));
    player.shot("skill-help");
    player.tap("tap_game");
    player.tap("btn_left");
    EXPECT_EQ(player.text_of("txt_tutorial_page"), "6/6");
    player.shot("help");
    player.tap("btn_guide");
    EXPECT_THAT(shown_page(player), EndsWith("/pages/tutorial/" + language()));
    close_page_view(player);
    EXPECT_TRUE(player.links.opened.empty());
}

// A capture that is taken back gives its target back, unless a graveyard list of the last reply names it; the
// board is the reply's again after the next playback. In the flat scene the vacated square gives it back in
// any case.
TEST(Battle, ATakenBackCaptureGivesItsTargetBackUnlessTheRepliesGraveyardListsNameIt) {
    for (const char* scene : {"Tavrinel3D", "Tavrinel"}) {
        SCOPED_TRACE(scene);
        const bool flat = scene == std::string_view("Tavrinel");
        Player player;
        player.options.battle_scene = scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        // Its board still has 104 and 105; a list names them as fallen. It names 106 nowhere.
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
            root.data.battledata.enemy_graveyard.push_back({104});
            root.data.battledata.player_graveyard.push_back({105});
        });
        battle.resume(1, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}},  {104, {5, 4}}, {12, {4, 4}},
                            {106, {5, 6}}, {9, {3, 1}},   {105, {5, 5}}};
        });
        const auto take_back = [&](Square pawn, Square target, const char* way_back) {
            battle.tap_square(pawn);
            battle.tap_square(target);
            EXPECT_FALSE(
                player.sees(fmt::format("pnl_player_{}", battle.board().ChessFieldData().at(target))));
            player.tap(way_back);
        };
        take_back({4, 5}, {5, 6}, "btn_return");
        EXPECT_TRUE(player.sees("pnl_player_106"));
        take_back({4, 5}, {5, 4}, "btn_return");
        take_back({4, 4}, {5, 5}, "btn_return");
        // Choosing anew keeps them out of sight.
        battle.tap_square({4, 5});
        for (const char* listed : {"pnl_player_104", "pnl_player_105"}) {
            EXPECT_FALSE(player.sees(listed)) << listed;
        }
        player.shot("listed-stay-hidden");
        player.tap("_PlayerInfo/btn_close");
        if (flat) {
            take_back({4, 5}, {5, 4}, "pnl_4_5");
            EXPECT_TRUE(player.sees("pnl_player_104"));
        }
        battle.play({10, {3, 2}});
        EXPECT_THAT(battle.differences(), IsEmpty());
    }
}
