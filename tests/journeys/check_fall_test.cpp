// When a check after a move fells its king: by the life that the board gives the king before the checking
// pieces strike, whatever the reply says of it. In the flat scene they strike one by one, and a king that one
// leaves without life walks off after the next. A king that only the server's strike kills leaves with the
// reply.

#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "client/battle2d/action_kill_hit.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/boards.h"

using namespace journey;

namespace {

struct Lives {
    std::string name;
    /// The king's life on the board when the battle is resumed, and in the reply of the turn.
    int board, reply;
    /// How many pieces give check.
    size_t checkers;
    bool falls_in_3d, falls_flat;
};

} // namespace

TEST(CheckFall, AfterAMoveTheKingFallsByTheLifeThatTheBoardGivesItBeforeTheStrike) {
    const Lives table[] = {
        // The strike leaves it without life, and the reply agrees: it stands all the same.
        {"struck down", 1, 0, 1, false, false},
        // Without life on the board, although the reply keeps it alive.
        {"lifeless on the board", 0, 40, 1, true, true},
        // The first of two checking pieces leaves it without life: the flat scene's second finds it so.
        {"struck down by the first of two", 1, 0, 2, false, true},
    };
    // The player's move in the 3D scene, and the computer's answer in the flat one.
    for (const auto& [where, answer] :
         {std::pair{Board{"Tavrinel3D", 0}, false}, std::pair{Board{"Tavrinel", 1}, true}}) {
        {
            for (const Lives& lives : table) {
                SCOPED_TRACE(fmt::format(
                    "{} mode {}, {}, {}", where.scene, where.mode,
                    answer ? "the answer checks the own king" : "the move checks the enemy's", lives.name));
                const PieceId king = answer ? 5 : 113;
                const std::vector<protocol::Battle_chess> checkers =
                    answer ? std::vector<protocol::Battle_chess>{{112}, {111}}
                           : std::vector<protocol::Battle_chess>{{4}, {3}};
                Player player;
                player.options.battle_scene = where.scene;
                BattleDriver battle(player);
                battle.skip_lessons();
                player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
                    root.data.battledata.piece(king).CARD_HEALTH = lives.board;
                });
                battle.resume(where.mode, [](server::BattleRecord& record) {
                    record.turns = {{13, {4, 5}}, {105, {6, 5}}};
                });
                ASSERT_EQ(BattleDriver::board().piece(king).CARD_HEALTH, lives.board);
                player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                    protocol::Battledata& data = root.data.battledata;
                    ASSERT_EQ(
                        data.battle_info.battle_chess_to_enemy + data.battle_info.battle_chess_to_player, 0);
                    data.piece(king).CARD_HEALTH = lives.reply;
                    const std::vector listed(checkers.begin(), checkers.begin() + lives.checkers);
                    if (answer) {
                        data.battle_info.battle_chess_to_player = 1;
                        data.battle_info.battle_chess_enemy = listed;
                    } else {
                        data.battle_info.battle_chess_to_enemy = 1;
                        data.battle_info.battle_chess_player = listed;
                    }
                });
                bool fell = false;
                int lowest = lives.board;
                player.each_frame = [&] {
                    fell |= !BattleDriver::board().square_of(king).on_board();
                    lowest = std::min(lowest, BattleDriver::board().piece(king).CARD_HEALTH);
                };
                battle.enter({12, {4, 4}});
                battle.wait_for_turn();
                player.each_frame = {};
                EXPECT_EQ(fell, where.scene == "Tavrinel" ? lives.falls_flat : lives.falls_in_3d);
                // Every check strikes the king.
                EXPECT_LT(lowest, 1);
            }
        }
    }
}

TEST(CheckFall, InTheFlatSceneTheKingWalksOffAfterTheFirstStrikeThatFindsItFallenAndThenItsPageShows) {
    // Three pieces give check. After the move the king has 1 left: the first strike leaves it without life,
    // the second finds it so, and the king walks off before the third strikes; the check's first-time page
    // comes after that, and the queen strikes with the Cheer that the reply gives her. After the round the
    // reply's graveyard lists the own king, which walks off after the first strike.
    const struct {
        bool round;
        PieceId king;
        std::vector<PieceId> checkers;
        size_t fell_after;
    } checks[] = {{false, 113, {4, 2, 12}, 2}, {true, 5, {112, 110, 105}, 1}};
    for (const auto& [round, king, checkers, fell_after_strikes] : checks) {
        for (const int mode : {1, 0}) {
            SCOPED_TRACE(fmt::format("{}, mode {}", round ? "the round's check" : "the move's check", mode));
            Player player;
            player.options.battle_scene = "Tavrinel";
            BattleDriver battle(player);
            battle.skip_lessons();
            player.preferences.remove("Tutorial_B_SCHACH_PLAYER");
            player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
                root.data.battledata.piece(113).CARD_HEALTH = 1;
            });
            battle.resume(mode, [](server::BattleRecord& record) {
                record.turns = {{13, {4, 5}}, {105, {6, 5}}};
            });
            player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
                protocol::Battledata& data = root.data.battledata;
                protocol::BattleInfo& info = data.battle_info;
                ASSERT_EQ(info.battle_chess_to_enemy + info.battle_chess_to_player_roundbased, 0);
                (round ? info.battle_chess_to_player_roundbased : info.battle_chess_to_enemy) = 1;
                std::vector<protocol::Battle_chess>& listed =
                    round ? info.battle_chess_enemy_round : info.battle_chess_player;
                listed.clear();
                for (const PieceId id : checkers) {
                    listed.push_back({id});
                }
                if (round) {
                    data.player_graveyard.push_back({5});
                } else {
                    data.piece(4).CARD_EFFECTS = {{"Cheer", 17}};
                }
            });
            // The cards that the attacker's panel has shown, one for each strike, up to the page.
            std::vector<int> struck;
            std::optional<size_t> fell_after;
            bool fallen_at_the_page = false, paged = false;
            std::vector<Object> popups;
            std::vector<std::string> told;
            const Battle_ActionKillHit& panels = scripts().get<Battle_ActionKillHit>();
            const ActionPanel& attacker = round ? *panels.EnemyAction_Panel : *panels.PlayerAction_Panel;
            player.each_frame = [&] {
                if (!paged && attacker.show &&
                    (struck.empty() || struck.back() != attacker.piece().card_id)) {
                    struck.push_back(attacker.piece().card_id);
                }
                for (const Object& popup : player.find_all("value_popup")) {
                    if (!paged && std::ranges::find(popups, popup) == popups.end()) {
                        popups.push_back(popup);
                        told.push_back(popup["Text"].text());
                    }
                }
                if (!fell_after && !BattleDriver::board().square_of(king).on_board()) {
                    fell_after = struck.size();
                }
                if (!paged && player.sees("btn_tutorial")) {
                    paged = true;
                    fallen_at_the_page = fell_after.has_value();
                }
            };
            battle.enter({12, {4, 4}});
            player.wait_until("the turn", [&] {
                if (player.sees("btn_tutorial")) {
                    if (mode == 1) {
                        player.shot("check-page");
                    }
                    player.tap("btn_tutorial");
                }
                return BattleDriver::controller().awaits_player() || BattleDriver::controller().is_over();
            });
            player.each_frame = {};
            if (mode == 1) {
                std::vector<int> cards;
                for (const PieceId id : checkers) {
                    cards.push_back(BattleDriver::board().piece(id).card_id);
                }
                EXPECT_EQ(struck, cards);
                EXPECT_EQ(fell_after, fell_after_strikes);
            }
            EXPECT_TRUE(fell_after.has_value());
            // The round's check has no page.
            EXPECT_EQ(paged, !round);
            if (!round) {
                EXPECT_TRUE(fallen_at_the_page);
                EXPECT_THAT(told, ::testing::Contains("+17").Times(mode == 1 ? 1 : 0));
            }
        }
    }
}

TEST(CheckFall, AKingThatTheCheckStrikeKillsLeavesAsTheBoardTakesTheReplyOverAndTheBattleEndsUnmated) {
    // The king has 1 left and the strike of the check kills it on the server: the player's queen fells the
    // opposing king, or the computer's queen the player's. It stands through the check, leaves the board as
    // the reply takes it over, and the graveyard list that names it leaves it unmarked before the end.
    const Board boards[] = {
        {"Tavrinel3D", 0}, {"Tavrinel3D", 1}, {"Tavrinel3D", 2}, {"Tavrinel", 0}, {"Tavrinel", 1}};
    for (const Board& where : boards) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(fmt::format("{} mode {}, {}", where.scene, where.mode, won ? "won" : "lost"));
            const PieceId king = won ? 113 : 5;
            Player player;
            player.options.battle_scene = where.scene;
            BattleDriver battle(player);
            battle.skip_lessons();
            // The queen's diagonal to the other king lies open, and a computer that sees it takes it.
            battle.resume(
                where.mode,
                [&](server::BattleRecord& record) {
                    (won ? record.enemy : record.player).soldiers[4].health = 1;
                    // Its queen strikes with no skill.
                    record.enemy.soldiers[3].skills.clear();
                    record.turns = won ? std::vector<rules::Turn>{{13, {4, 5}}, {106, {6, 6}}}
                                       : std::vector<rules::Turn>{{14, {3, 6}}, {105, {6, 5}}};
                },
                7);
            bool stood = true, mated = false, mate_effect = false;
            std::optional<double> over, shown;
            const std::string end = won ? "anim_victory" : "anim_lose";
            player.each_frame = [&] {
                const bool on_board = BattleDriver::board().square_of(king).on_board();
                if (!over && BattleDriver::controller().is_over()) {
                    over = world().time.game;
                    EXPECT_FALSE(on_board) << "it leaves the board with the reply";
                }
                stood &= over || on_board;
                mate_effect |= player.sees("prefab_death_checkmate");
                for (int y = 1; y <= 8; ++y) {
                    for (int x = 1; x <= 8; ++x) {
                        mated |= over && player.sees(square_name({y, x}) + "_mark");
                    }
                }
                if (!shown && player.sees(end)) {
                    shown = world().time.game;
                }
            };
            battle.enter(won ? rules::Turn{4, {5, 8}} : rules::Turn{9, {3, 1}});
            player.wait_until(
                "the end", [&] { return shown.has_value(); }, 120);
            player.each_frame = {};
            const protocol::Battledata& reply = Api::GetInstance().getObject()->battledata;
            ASSERT_NE(reply.battle_info.battle_status, 1);
            const std::vector<protocol::Grave>& graveyard =
                won ? reply.enemy_graveyard : reply.player_graveyard;
            ASSERT_NE(std::ranges::find(graveyard, king, &protocol::Grave::KILLED_ID), graveyard.end());
            EXPECT_TRUE(stood) << "it falls in the check";
            EXPECT_FALSE(mate_effect);
            EXPECT_FALSE(mated);
            EXPECT_FALSE(player.sees(fmt::format("pnl_player_{}", king)));
            // The defeat waits its 3 s, the victory none, and neither the 5 s of the marks.
            EXPECT_NEAR(*shown - *over, won ? 0 : 3, 0.2);
        }
    }
}

TEST(CheckFall, OnTheFlatBoardTheStrikeReachesTheKingsLifeAsItsPanelHasCountedIt) {
    Player player;
    player.options.battle_scene = "Tavrinel";
    BattleDriver battle(player);
    battle.skip_lessons();
    battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        ASSERT_EQ(root.data.battledata.battle_info.battle_chess_to_enemy, 1);
    });
    const int life = BattleDriver::board().piece(113).CARD_HEALTH;
    const ActionPanel& king = *scripts().get<Battle_ActionKillHit>().EnemyAction_Panel;
    std::optional<double> struck, closed;
    bool opened = false;
    player.each_frame = [&] {
        const double now = world().time.game;
        if (!struck && BattleDriver::board().piece(113).CARD_HEALTH < life) {
            struck = now;
        }
        opened |= king.show;
        if (opened && !closed && !king.show) {
            closed = now;
        }
    };
    // The queen checks the king.
    battle.enter({4, {5, 8}});
    battle.wait_for_turn();
    player.each_frame = {};
    ASSERT_TRUE(struck && closed);
    EXPECT_LE(*struck, *closed);
}
