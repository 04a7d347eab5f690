// The marks of a turn being chosen: the move marks, the target marks and the marks of a skill's reach.

#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;
using ::testing::UnorderedElementsAreArray;

namespace {

/// The squares whose mark of that suffix is shown.
std::vector<Square> marked(const Player& player, const std::string& suffix) {
    std::vector<Square> squares;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (player.sees(square_name({y, x}) + suffix)) {
                squares.push_back({y, x});
            }
        }
    }
    return squares;
}

} // namespace

// A square is a legal destination exactly when its move mark is shown, and a target exactly when its target
// mark is: the chosen square and the squares that a skill only reaches have marks of their own.
TEST(BoardMarks, TheMoveAndTargetMarksStandExactlyOnTheMovesAndTheTargetsOfTheShownSkill) {
    Player player;
    BattleDriver battle(player);
    battle.resume(1, [](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{rules::SkillType::Bomb, rules::Kind::Queen, 10, 0},
                                             {rules::SkillType::Heal, rules::Kind::Queen, 10, 0}};
    });
    battle.tap_square({2, 5});
    EXPECT_THAT(marked(player, "_mark"), UnorderedElementsAreArray<Square>({{3, 5}, {4, 5}}));
    battle.tap_square({4, 5});
    EXPECT_THAT(marked(player, "_mark"), UnorderedElementsAreArray<Square>({}));
    EXPECT_TRUE(player.sees("pnl_move_choice/Trace"));

    // Up from (4, 5) the Queen's reach passes the piece's own old square (2, 5) as an empty one.
    const std::vector<Square> reach{{3, 5}, {2, 5}, {5, 5}, {6, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 4}, {4, 3},
                                    {4, 2}, {4, 1}, {5, 4}, {6, 3}, {5, 6}, {6, 7}, {3, 6}, {3, 4}};
    struct Slot {
        const char* button;
        std::vector<Square> targets;
    };
    for (const Slot& slot :
         {Slot{"ATTACK_1", {{7, 5}, {7, 2}, {7, 8}}}, Slot{"ATTACK_2", {{1, 5}, {2, 7}, {2, 3}}}}) {
        SCOPED_TRACE(slot.button);
        player.tap(slot.button);
        EXPECT_THAT(marked(player, "_mark_skill"), UnorderedElementsAreArray(slot.targets));
        EXPECT_THAT(marked(player, "_reach"), UnorderedElementsAreArray(reach));
        // The first target in the order of the rays is chosen.
        const FlatBoard& flat = scripts().get<FlatBoard>();
        EXPECT_LT(glm::distance(flat.pnl_skill_marker.position(), flat.position_of(slot.targets[0])), 1);
    }
    player.shot("reach-marks");
    player.tap("ATTACK_NORMAL");
    EXPECT_THAT(marked(player, "_mark_skill"), UnorderedElementsAreArray<Square>({}));
    EXPECT_THAT(marked(player, "_reach"), UnorderedElementsAreArray<Square>({}));
}
