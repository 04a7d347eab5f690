// Replies unlike our server's that change the board on the 3D scene: kills that a skill record names, a
// skill without a hit on its target square, and the board between the player's move and the computer's answer.

#include <gmock/gmock.h>

#include "client/battle/presentation/stage_board.h"
#include "journeys/reply_battle.h"

using namespace journey;

namespace {

class ReplyBoard : public ReplyPlayback {};

struct SkillKills {
    int mode;
    protocol::SKILL_MOVE skill;
    std::vector<protocol::STATS_CHANGE> changes;
    /// The pieces that leave the board while the move plays, in the order in which they leave.
    std::vector<PieceId> leave;
};

// The kills of an entry's skill record leave the board also when the record names no skill, on the 3D board
// and with the quick marks, but not with the overlays, which show only a skill that the record names and the
// game knows. A stored mode that is none of the three plays no skill: its kills stay where they stand, and
// only the round's deaths leave.
TEST_F(ReplyBoard, TheSkillKillsOfARecordWithoutASkillLeaveOnlyWhereTheModeWalksThem) {
    const protocol::SKILL_MOVE nameless{.SKILL_MOVE_KILLS = {{103, 7, 3}}};
    const protocol::SKILL_MOVE unknown{.typ = "Rage", .y = 7, .x = 3, .SKILL_MOVE_KILLS = {{103, 7, 3}}};
    const SkillKills table[] = {
        {0, nameless, {}, {103}},
        {1, nameless, {}, {}},
        {2, nameless, {}, {103}},
        {0, unknown, {}, {103}},
        {1, unknown, {}, {}},
        {2, unknown, {}, {103}},
        {5,
         {.typ = "Bomb",
          .value = 30,
          .y = 7,
          .x = 4,
          .SKILL_MOVE_KILLS = {{104, 7, 4}},
          .SKILL_MOVE_HITS = {{104, 7, 4}}},
         {{"Poison", 106, 130, true}},
         {106}},
    };
    for (const SkillKills& row : table) {
        SCOPED_TRACE(row.mode);
        prepare(row.mode, [](protocol::Battledata& data) {
            data.piece(14).CARD_Skills = {{"Bomb", "Queen", 30, 10}};
        });
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            own_entry(root).SKILL_MOVE = row.skill;
            own_entry(root).STATS_CHANGE = row.changes;
        });
        std::vector<PieceId> left;
        player.each_frame = [&] {
            for (const PieceId id : {103, 104, 106}) {
                if (!BattleDriver::board().square_of(id).on_board() && std::ranges::count(left, id) == 0) {
                    left.push_back(id);
                }
            }
        };
        battle.enter({14, {3, 6}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_EQ(left, row.leave);
    }
}

// A hit list without a hit on the skill's target square plays no skill on the 3D board: no missile, no card,
// no popup and no death. The piece that its kills name falls on the board at once, as the marks go, and its
// figure stands on its graveyard when the move is over.
TEST_F(ReplyBoard, ASkillWithoutAHitOnItsTargetSquarePlaysNothingAndItsKillsFallAsTheMarksGo) {
    prepare(0, [](protocol::Battledata& data) { data.piece(14).CARD_Skills = {{"Bomb", "Queen", 30, 10}}; });
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        own_entry(root).SKILL_MOVE = {.typ = "Bomb",
                                      .value = 30,
                                      .y = 6,
                                      .x = 4,
                                      .SKILL_MOVE_KILLS = {{104, 7, 4}},
                                      .SKILL_MOVE_HITS = {{104, 7, 4}}};
        root.data.battledata.piece(104).CARD_HEALTH = 0;
        root.data.battledata.enemy_graveyard.push_back({104});
    });
    timeline.watched = {104};
    bool left = false;
    also_each_frame = [&] { left |= !BattleDriver::board().square_of(104).on_board(); };
    EXPECT_THAT(play(), ::testing::IsEmpty());
    EXPECT_TRUE(left);
    for (const char* shown : {"prefab_bomb_fly", "prefab_death_bomb", "prefab_death_normal", "card 104"}) {
        EXPECT_FALSE(timeline.saw(shown, 0, 1e9)) << shown << "\n" << timeline.dump();
    }
    EXPECT_TRUE(timeline.saw("grave 104", 0, 1e9)) << timeline.dump();
}

// Offline, the board between the player's move and the computer's answer is the reply's board of that moment:
// the knight 7, which it puts on (3, 6), stands there on the 3D board while the answer plays, and goes to its
// graveyard slot with the reply's board after the answer, which has it on no square.
TEST_F(ReplyBoard, BetweenTheMovesThe3DBoardStandsAsTheReplysBoardOfThatMoment) {
    prepare(0, [](protocol::Battledata&) {});
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        protocol::Battledata& data = root.data.battledata;
        data.chess_field_save[1][7].Field_Player = 0;
        data.chess_field_save[3][6].Field_Player = 7;
        data.chess_field[1][7].Field_Player = 0;
    });
    bool between = false;
    also_each_frame = [&] {
        const Object knight = player.find("Player_7");
        between |= knight && glm::distance(knight.position(), client::stage_position({3, 6})) < 1;
    };
    timeline.watched = {7};
    play({}, {14, {4, 6}});
    EXPECT_TRUE(between);
    EXPECT_TRUE(timeline.saw("grave 7", 0, 1e9)) << timeline.dump();
}

// A reply whose board between the moves holds no piece at all names no board: the answer plays on the board
// as the player's move has left it, and no piece leaves it meanwhile.
TEST_F(ReplyBoard, ABoardBetweenTheMovesWithoutAPieceLeavesTheBoardAsTheMoveLeftIt) {
    prepare(0, [](protocol::Battledata&) {});
    player.network.edit_reply("battleTurn",
                              [](protocol::RootObject& root) { root.data.battledata.chess_field_save = {}; });
    bool stood = true;
    also_each_frame = [&] { stood &= BattleDriver::board().square_of(5).on_board(); };
    play();
    EXPECT_TRUE(stood);
}

// A capture meets the auras of the board between the moves, on which the capturer stands on the square that
// it takes: 105's Intimidate reaches (5, 4), where pawn 13 strikes, and not (4, 5), whence it comes. Where
// that board holds no piece, the auras are those where the pieces stand.
TEST_F(ReplyBoard, ACaptureMeetsTheAurasOfTheBoardBetweenTheMoves) {
    for (const bool board_between : {true, false}) {
        SCOPED_TRACE(board_between);
        std::vector<rules::Turn> turns = duel;
        turns.insert(turns.end(), {{11, {3, 3}}, {105, {6, 5}}});
        prepare(
            0,
            [](protocol::Battledata& data) {
                data.piece(104).CARD_HEALTH = 5;
                data.piece(105).CARD_PASSIV = {{"Intimidate", 15}};
            },
            turns);
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            protocol::Battledata& data = root.data.battledata;
            protocol::move_history& own = own_entry(root);
            own.PLAYER_HIT = false;
            own.PLAYER_HIT_ID = 0;
            own.KILL_ID = 104;
            data.chess_field_save[4][5].Field_Player = 0;
            data.chess_field_save[5][4].Field_Player = 13;
            if (!board_between) {
                data.chess_field_save = {};
            }
        });
        const int attack = BattleDriver::board().piece(13).CARD_ATTACK;
        timeline.watched = {104};
        const std::vector<std::string> popups = play({}, blow);
        if (board_between) {
            EXPECT_THAT(popups, ::testing::ElementsAre(fmt::format("-{}", attack), "+15"));
        } else {
            EXPECT_THAT(popups, ::testing::ElementsAre(fmt::format("-{}", attack)));
        }
        EXPECT_TRUE(timeline.saw("grave 104", 0, 1e9)) << timeline.dump();
    }
}

} // namespace

