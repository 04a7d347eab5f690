// The flat scene's playback against replies that our server would not send: check flags other than 1, the
// round's check, the battle's end by another status and a result spelled otherwise.

#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

// Both members are built before the constructor's body runs, and player is declared first because
// battle is constructed from it. The scene is chosen there, before a test resumes a battle.
class FlatRoundReplies : public ::testing::Test {
protected:
    FlatRoundReplies() {
        player.options.battle_scene = "Tavrinel";
        battle.skip_lessons();
    }

    // Resumes with one turn of each side already played: the own pawn 13 stands on row 4, column
    // 5, and the opposing 105 on row 6, column 5. Squares are written row first.
    void resume(int mode) {
        battle.resume(mode, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}}, {105, {6, 5}}};
        });
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatRoundReplies, OnlyAFlagOf1ShowsACheckAndTheRoundsBlastFallsOnTheCheckingSidesKing) {
    resume(1);
    // The edit has to be in place before the move is entered below, as that move brings the
    // battleTurn reply. It sets a flag of 2 on the move and a flag of 1 on the round, each with
    // its own piece list.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        protocol::BattleInfo& info = root.data.battledata.battle_info;
        info.battle_chess_to_enemy = 2;
        info.battle_chess_player = {{4}};
        info.battle_chess_to_player_roundbased = 1;
        info.battle_chess_enemy_round = {{110}};
    });
    int banners = 0;
    bool banner = false;
    std::vector<PieceId> blasted;
    player.each_frame = [&] {
        // Counts appearances and not frames: the sum grows only in a frame that shows the panel
        // after one that did not, so a panel that stays for thirty frames counts once.
        banners += !banner && player.sees("pnl_Chess");
        banner = player.sees("pnl_Chess");
        const Object blast = player.find("explosion");
        if (blast && (blasted.empty() || blasted.size() < 2)) {
            const FlatBoard& flat = scripts().get<FlatBoard>();
            for (const PieceId king : {5, 113}) {
                // The blast is matched to a king by place, within 5 units of that king's panel.
                // Each king is noted once, in the order of the blasts, so a blast on the own king
                // 5 would show up in the list too.
                if (glm::distance(Vec2(blast.position()), Vec2(flat.panel(king).position())) < 5 &&
                    std::ranges::find(blasted, king) == blasted.end()) {
                    blasted.push_back(king);
                }
            }
        }
    };
    battle.enter({12, {4, 4}});
    battle.wait_for_turn();
    // The callback writes to locals of this test, while the player lives on in the fixture, so it
    // is taken off before they go.
    player.each_frame = {};
    // The move's flag of 2 shows nothing; the round's check on the own king blasts the opposing king.
    EXPECT_EQ(banners, 1);
    EXPECT_THAT(blasted, ElementsAre(113));
}

TEST_F(FlatRoundReplies, AnOfflineResultCountsAsAVictoryOnlyWhenSpelledWin) {
    for (const char* result : {"win", "Win"}) {
        SCOPED_TRACE(result);
        // Each spelling gets its own player and battle, which hide the fixture's, so that the
        // first result cannot leak into the second.
        Player player;
        player.options.battle_scene = "Tavrinel";
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(0, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {105, {6, 5}}}; });
        player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
            root.data.battledata.battle_info.battle_status = 2;
            root.data.battledata.reward.reward_result = result;
            root.data.battledata.reward.items = {protocol::Reward{}, protocol::Reward{}};
            // The reply names this user as the winner in both rounds, yet "win" must still lose:
            // the spelling decides, not the id.
            root.data.online.online_winner = std::stoi(user().id());
        });
        battle.enter({12, {4, 4}});
        // The string_view makes this a comparison of characters; two plain pointers would compare
        // addresses. For "win" it gives false, so the defeat is awaited and "Lose" expected.
        const bool won = result == std::string_view("Win");
        player.wait_for(won ? "anim_victory" : "anim_lose", 30);
        EXPECT_FALSE(player.sees(won ? "anim_lose" : "anim_victory"));
        EXPECT_EQ(battle_load().Result, won ? "Win" : "Lose");
        EXPECT_EQ(battle_load().Items.size(), 2u);
    }
}

TEST_F(FlatRoundReplies, AnOwnMoveSetsOutFromTheSquareThatTheReplyNamesAndTheComputersFromWhereItStands) {
    resume(0);
    // The reply has the pawn 12 set out from the next column, and the computer's answer from the row behind.
    protocol::move_history answer;
    // The last entry of the history is the computer's answer and the one before it the own move.
    player.network.edit_reply("battleTurn", [&](protocol::RootObject& root) {
        std::vector<protocol::move_history>& history = root.data.battledata.move_history;
        history.end()[-2].FROM = {2, 5};
        // Copied before the change in the next line, so that answer keeps the true squares for the
        // checks at the end. A start on row 7 is sent as row 8, one on row 2 as row 1.
        answer = history.back();
        history.back().FROM.y += answer.FROM.y > 4 ? 1 : -1;
    });
    std::map<PieceId, std::vector<Square>> seen;
    player.each_frame = [&] {
        const FlatBoard& flat = scripts().get<FlatBoard>();
        for (const PieceId id : {12, answer.ID}) {
            // Until the reply has been edited, answer names no piece yet.
            if (id == 0) {
                continue;
            }
            for (int y = 1; y <= 8; ++y) {
                for (int x = 1; x <= 8; ++x) {
                    const bool there =
                        glm::distance(flat.panel(id).position(), flat.position_of({y, x})) < 45;
                    // A square is added only when it differs from the last one noted, so standing
                    // still adds nothing, but coming back to an earlier square does.
                    if (there && (seen[id].empty() || seen[id].back() != Square{y, x})) {
                        seen[id].push_back({y, x});
                    }
                }
            }
        }
    };
    battle.enter({12, {4, 4}});
    battle.wait_for_turn();
    player.each_frame = {};
    ASSERT_FALSE(seen[12].empty());
    // After the tentative move is taken back, the pawn stands on the square that the reply names, and walks.
    ASSERT_GE(seen[12].size(), 2u);
    // The last two squares are the walk itself; whatever the tentative move left in the list comes
    // before them.
    EXPECT_EQ(seen[12].end()[-2], (Square{2, 5}));
    EXPECT_EQ(seen[12].back(), (Square{4, 4}));
    const std::vector<Square>& answered = seen[answer.ID];
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answered.front(), (Square{answer.FROM.y, answer.FROM.x}));
    EXPECT_EQ(answered.back(), (Square{answer.TO.y, answer.TO.x}));
    // The altered start must not turn up anywhere on the way, not even for a frame.
    EXPECT_EQ(
        std::ranges::count(answered, Square{answer.FROM.y + (answer.FROM.y > 4 ? 1 : -1), answer.FROM.x}), 0);
}

} // namespace
