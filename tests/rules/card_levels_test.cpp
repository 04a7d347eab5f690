/*
 * Checks level, prestige and progress text of cards. The expected values follow one scheme: a
 * rarity from 1 to 5 has three tiers of rarity + 2 levels, and the prestige counts the tiers
 * already completed.
 */
#include "rules/card_levels.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

TEST(CardLevels, FollowTheThreeTiersOfARarity) {
    struct Case {
        int rarity;
        int level;
        int prestige;
        LevelState state;
        bool fusion_point;
        const char* detail;
        const char* popup;
    };
    using enum LevelState;
    // Rarity 5 has tiers of 7, so level 17 is 17 - 14 = 3 levels into the third. At a fusion point
    // Detail already shows 0 of the next tier, while Popup shows the full one. The last row leaves
    // the range at both ends: level 0 is no fusion point although its state says so, and level 10,
    // past the maximum of 9, starts again at prestige 0.
    const Case cases[] = {
        {1, 1, 0, Buyable, false, "1 / 3", "1 / 3"},      {1, 3, 0, FusionNeeded, true, "0 / 3", "3 / 3"},
        {1, 4, 1, Buyable, false, "1 / 3", "1 / 3"},      {1, 9, 2, Max, false, "3 / 3", "3 / 3"},
        {2, 8, 1, FusionNeeded, true, "0 / 4", "4 / 4"},  {2, 9, 2, Buyable, false, "1 / 4", "1 / 4"},
        {5, 17, 2, Buyable, false, "3 / 7", "3 / 7"},     {5, 21, 2, Max, false, "7 / 7", "7 / 7"},
        {1, 0, 0, FusionNeeded, false, "0 / 3", "0 / 3"}, {1, 10, 0, Buyable, false, "1 / 3", "1 / 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rarity << ", level " << c.level);
        EXPECT_EQ(get_prestige(c.rarity, c.level), c.prestige);
        EXPECT_EQ(level_state(c.level, c.rarity), c.state);
        EXPECT_EQ(checkFusion(c.level, c.rarity), c.fusion_point);
        EXPECT_EQ(calcualte_cardlvl(c.level, c.rarity, ProgressStyle::Detail)->text, c.detail);
        EXPECT_EQ(calcualte_cardlvl(c.level, c.rarity, ProgressStyle::Popup)->text, c.popup);
    }
}

TEST(CardLevels, AnUnknownRarityHasNoLevels) {
    // With -2 the tier size rarity + 2 becomes 0, which must not be used as a divisor.
    for (const int rarity : {-2, 0, 6}) {
        EXPECT_EQ(get_prestige(rarity, 9), 0);
        EXPECT_FALSE(check_update_option(1, rarity));
        EXPECT_FALSE(checkFusion(rarity + 2, rarity));
        // The one question still answered with true, at three full tiers of the unknown rarity.
        EXPECT_TRUE(check_max_or_fusion(3 * (rarity + 2), rarity));
        EXPECT_FALSE(calcualte_cardlvl(1, rarity, ProgressStyle::Detail));
    }
}

} // namespace
} // namespace rules
