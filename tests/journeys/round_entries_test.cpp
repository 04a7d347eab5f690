// Which entries of a reply a round plays: the last two when a battle ends on a move of the pieces 101 to 116,
// online too, and always two while an offline battle runs, also when the board already shows the first.

#include <gmock/gmock.h>

#include <ranges>

#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/stage_board.h"
#include "journeys/harness/boards.h"
#include "journeys/online_fixture.h"

using namespace journey;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const Board boards[] = {{"Tavrinel3D", 0}, {"Tavrinel3D", 1}, {"Tavrinel", 1}};

/// Where the pieces are seen, one square after the other, as "105 on 7,5": on the 3D board in mode 0 and
/// otherwise on the flat one, within a quarter of a square of its middle, which a walk may pass a frame after
/// it has begun.
class SquareWatch {
public:
    SquareWatch(Player& player, std::vector<PieceId> ids, bool in_3d) : player_(player), in_3d_(in_3d) {
        for (const PieceId id : ids) {
            last_[id] = {};
        }
        player_.each_frame = [this] { look(); };
    }
    ~SquareWatch() { player_.each_frame = {}; }

    /// Those of one piece.
    std::vector<std::string> of(PieceId id) const {
        std::vector<std::string> squares;
        for (const std::string& each : seen_) {
            if (each.starts_with(fmt::format("{} on", id))) {
                squares.push_back(each);
            }
        }
        return squares;
    }
    /// Where that was last seen among all.
    ptrdiff_t last_time(const std::string& what) const {
        const auto found = std::ranges::find(seen_ | std::views::reverse, what);
        return found == seen_.rend() ? -1 : std::distance(found, seen_.rend()) - 1;
    }

private:
    void look() {
        const FlatBoard& flat = scripts().get<FlatBoard>();
        for (auto& [id, last] : last_) {
            const Object figure = world().find(fmt::format("Player_{}", id)), panel = flat.panel(id);
            for (int y = 1; y <= 8; ++y) {
                for (int x = 1; x <= 8; ++x) {
                    const bool there =
                        in_3d_ ? figure && glm::distance(figure.position(), stage_position({y, x})) < 125
                               : panel.active() && glm::distance(panel.position(), flat.position_of({y, x})) < 45;
                    if (there && last != Square{y, x}) {
                        last = {y, x};
                        seen_.push_back(fmt::format("{} on {},{}", id, y, x));
                    }
                }
            }
        }
    }

    Player& player_;
    bool in_3d_;
    std::map<PieceId, Square> last_;
    std::vector<std::string> seen_;
};

std::string on(PieceId id, const protocol::Position& square) {
    return fmt::format("{} on {},{}", id, square.y, square.x);
}

class OnlineEnd : public Online, public ::testing::WithParamInterface<Board> {};

TEST_P(OnlineEnd, AMatchThatEndsOnTheGuestsMovePlaysTheHostsMoveAgainBeforeIt) {
    player.options.battle_scene = GetParam().scene;
    player.preferences.set_int("Animation", GetParam().mode);
    battle.skip_lessons();
    begin(as_guest);
    peer.move({14, {3, 6}});
    play(black_pawn);
    peer.move({15, {4, 7}});
    battle.wait_for_turn();
    ASSERT_EQ(BattleDriver::board().square_of(15), (Square{4, 7}));
    const PieceId queen = BattleDriver::board().ChessFieldData().at({8, 4});
    {
        // The host's pawn walks from its square once more, and only then does the guest's queen mate.
        SquareWatch watch(player, {15, queen}, GetParam().mode == 0);
        play({queen, {4, 8}});
        player.wait_until("the host's pawn on its square again", [&] { return watch.of(15).size() > 1; });
        player.shot(fmt::format("host-move-again-{}", GetParam().mode), 0);
        player.wait_until("the end of the playback", [] { return BattleDriver::controller().is_over(); });
        EXPECT_THAT(watch.of(15), ElementsAre("15 on 4,7", "15 on 2,7", "15 on 3,7", "15 on 4,7"));
        EXPECT_LT(watch.last_time("15 on 4,7"), watch.last_time(fmt::format("{} on 4,8", queen)));
    }
    expect_end("Win");
}

TEST_P(OnlineEnd, TheHostsCapturePlayedAgainFindsItsVictimAsItWasTheFirstTime) {
    // The host's pawn takes the guest's pawn 106, and the guest mates at once: the capture comes round again,
    // with 106 back on its square with the life that it had, and it falls once more.
    player.options.battle_scene = GetParam().scene;
    player.preferences.set_int("Animation", GetParam().mode);
    battle.skip_lessons();
    begin(as_guest);
    peer.move({14, {3, 6}});
    play(black_pawn);
    peer.move({15, {4, 7}});
    play({106, {5, 6}});
    const int before = BattleDriver::board().piece(106).CARD_HEALTH;
    peer.move({15, {5, 6}});
    battle.wait_for_turn();
    const int after = BattleDriver::board().piece(106).CARD_HEALTH;
    ASSERT_EQ(after, 0);
    ASSERT_FALSE(BattleDriver::board().square_of(106).on_board());
    int highest = after;
    bool back = false;
    player.each_frame = [&] {
        highest = std::max(highest, BattleDriver::board().piece(106).CARD_HEALTH);
        back |= BattleDriver::board().square_of(106) == Square{5, 6};
    };
    play({BattleDriver::board().ChessFieldData().at({8, 4}), {4, 8}});
    player.wait_until("the end of the playback", [] { return BattleDriver::controller().is_over(); });
    player.each_frame = {};
    EXPECT_TRUE(back);
    EXPECT_EQ(highest, before);
    EXPECT_FALSE(BattleDriver::board().square_of(106).on_board());
    EXPECT_EQ(BattleDriver::board().piece(106).CARD_HEALTH, 0);
    expect_end("Win");
}

INSTANTIATE_TEST_SUITE_P(Boards, OnlineEnd, ::testing::ValuesIn(boards),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(RoundEntries, AnOfflineReplyOfARunningBattlePlaysTwoEntriesAlsoWhenTheLastIsThePlayers) {
    // The reply leaves out the computer's answer: the answer before, which the board shows, comes round again
    // ahead of the player's move, the first time from a resumed board and then from a played one.
    for (const Board& where : boards) {
        SCOPED_TRACE(name_of(where));
        Player player;
        player.options.battle_scene = where.scene;
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(where.mode, [](server::BattleRecord& record) {
            record.turns = {{13, {4, 5}}, {105, {6, 5}}};
        });
        const auto without_answer = [](protocol::RootObject& root) {
            root.data.battledata.move_history.pop_back();
        };
        player.network.edit_reply("battleTurn", without_answer);
        {
            SquareWatch watch(player, {105, 12}, where.mode == 0);
            battle.enter({12, {4, 4}});
            battle.wait_for_turn();
            EXPECT_THAT(watch.of(105), ElementsAre("105 on 6,5", "105 on 7,5", "105 on 6,5"));
            // The player's pawn walks once the answer has been played.
            EXPECT_EQ(watch.of(12).back(), "12 on 4,4");
            EXPECT_LT(watch.last_time("105 on 6,5"), watch.last_time("12 on 4,4"));
        }
        EXPECT_THAT(battle.differences(), IsEmpty());

        // A whole round, and then one without its answer again.
        battle.enter({11, {3, 3}});
        battle.wait_for_turn();
        const protocol::move_history last = Api::GetInstance().getObject()->battledata.move_history.back();
        ASSERT_GT(last.ID, 100);
        ASSERT_FALSE(last.PLAYER_HIT);
        player.network.edit_reply("battleTurn", without_answer);
        {
            SquareWatch watch(player, {last.ID}, where.mode == 0);
            battle.enter({10, {3, 2}});
            battle.wait_for_turn();
            const std::vector<std::string> seen = watch.of(last.ID);
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.front(), on(last.ID, last.TO));
            EXPECT_THAT(seen, Contains(on(last.ID, last.FROM)));
            EXPECT_EQ(seen.back(), on(last.ID, last.TO));
        }
        EXPECT_THAT(battle.differences(), IsEmpty());
    }
}

} // namespace
