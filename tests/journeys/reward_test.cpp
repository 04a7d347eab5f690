#include <gtest/gtest.h>

#include <algorithm>

#include "client/core/state/battle_load.h"
#include "journeys/harness/player.h"

using namespace journey;

TEST(Reward, ALevelUpShowsOnlyWhenTheExperienceEarnedReachesTheNextLevel) {
    const struct {
        int earned;
        bool level_up_listed, panel;
    } cases[] = {{9, true, false}, {10, true, true}, {60, false, false}};
    const protocol::LevelUp level{.uexp = 300, .max_eng = 40, .exp = 0, .item = 5, .itemV = 2, .lvl = 8};
    for (const auto& reached : cases) {
        SCOPED_TRACE(fmt::format("{} of the 10 still missing, listed: {}", reached.earned, reached.level_up_listed));
        Player player;
        int level_before = 0;
        player.start_at("Reward", [&] {
            Battle_Load& battle = battle_load();
            battle.gameTyp = "story";
            battle.Items = {{"COIN", 0, 40}, {"EXP", 0, reached.earned}, {"ARENA", 0, 1}};
            battle.Levelups = reached.level_up_listed ? std::vector{level} : std::vector<protocol::LevelUp>();
            user().User_exp = 90;
            user().User_uexp = 100;
            level_before = user().Userlvl;
        });
        // A promotion reads the same in every language.
        const std::vector<Object> values = player.find_all("scroller/value");
        EXPECT_TRUE(std::ranges::any_of(values, [](const Object& value) { return value.text() == "Unlock"; }));
        EXPECT_TRUE(user().Arena_upgrade);
        player.tap("btn_leave");
        if (reached.panel) {
            EXPECT_EQ(player.text_of("LevelUp/txt_level"), "8");
            EXPECT_EQ(player.text_of("LevelUp/txt_itemValue"), "2");
            EXPECT_EQ(std::tuple(user().Userlvl, user().User_exp, user().User_uexp, user().Max_battery),
                      std::tuple(8, 0, 300, 40));
            player.tap("btn_leave");
        } else {
            player.frame();
            EXPECT_FALSE(player.sees("LevelUp"));
            EXPECT_EQ(std::tuple(user().Userlvl, user().User_exp, user().User_uexp),
                      std::tuple(level_before, 90 + reached.earned, 100));
        }
        player.wait_for_scene("MainScreen");
        EXPECT_TRUE(battle_load().Items.empty() && battle_load().Levelups.empty());
    }
}
