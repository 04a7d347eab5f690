/*
 * Checks where the camera is placed to show figures on the board, each figure being a pillar with
 * a foot on a square and a height. The poses are judged by what they show: whether one pillar
 * hides another from the camera, and where feet and heads land in the picture. A last test covers
 * the blend between two poses.
 */
#include "client/battle/presentation/framing.h"

#include <gtest/gtest.h>

#include "client/battle/presentation/stage_board.h"

using namespace client;

namespace {

Pillar on(int row, int column, float height) {
    return {stage_position({row, column}), height};
}

TEST(Framing, ShowsAnyTwoSquaresWholeFromAboveTheFiguresAndSideBySide) {
    for (int first = 0; first < 64; ++first) {
        for (int second = 0; second < first; ++second) {
            // Numbers from 0 to 63 become rows and columns from 1 to 8: 10 is row 2, column 3. As
            // second stays below first, each of the 2016 pairs comes once.
            const std::array subjects{on(first / 8 + 1, first % 8 + 1, 1700),
                                      on(second / 8 + 1, second % 8 + 1, 1300)};
            // Odd and even squares take turns between the angles 180 and 0, so both directions are
            // tried.
            const CameraPose pose = get_best_camera_for_view(subjects, {}, first % 2 * 180.f);
            SCOPED_TRACE(fmt::format("squares {} and {}", first, second));
            ASSERT_GT(pose.position().y, 1500);
            ASSERT_FALSE(hides(subjects[0], subjects[1], pose.position()));
            ASSERT_FALSE(hides(subjects[1], subjects[0], pose.position()));
            for (const Pillar& subject : subjects) {
                for (const float height : {0.f, subject.height}) {
                    const Vec2 seen = glm::abs(pose.project(subject.foot + Vec3(0, height, 0)));
                    ASSERT_LT(std::max(seen.x, seen.y), 0.98f);
                }
            }
        }
    }
}

TEST(Framing, GoesRoundAWallOfFigures) {
    const std::array pawn{on(2, 5, 1300)};
    const std::array wall{on(1, 4, 760), on(1, 5, 840), on(1, 6, 680)};
    const auto is_blocked = [&](const CameraPose& pose) {
        return std::ranges::any_of(
            wall, [&](const Pillar& figure) { return hides(figure, pawn[0], pose.position()); });
    };
    // The plain fit must be blocked first, or the wall would prove nothing about the search.
    EXPECT_TRUE(is_blocked(fit_view(pawn, 0, 31)));
    EXPECT_FALSE(is_blocked(get_best_camera_for_view(pawn, wall, 0)));
}

TEST(Framing, AFlightTurnsTheShorterWay) {
    // From 340 to 20 the short way is 40 degrees up through 360, and half of it ends at 360. A
    // plain average would give 180.
    EXPECT_FLOAT_EQ(blend({.yaw = 340}, {.yaw = 20}, 0.5f).yaw, 360);
}

} // namespace
