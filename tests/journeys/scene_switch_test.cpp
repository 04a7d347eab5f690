// How long a change of scene takes, and what it leaves for the next one.

#include <gmock/gmock.h>

#include "client/core/common/switch_scenes.h"
#include "client/core/state/card_database.h"
#include "client/core/state/user_state.h"
#include "journeys/harness/player.h"

using namespace journey;

namespace {

/// Seconds of game time from the jump until the target scene is there.
double time_to_switch(Player& player, void (SwitchScenes::*jump)(), const std::string& target) {
    const double began = world().time.game;
    (scenes().*jump)();
    player.wait_until(target, [&] { return world().scene_name() == target; });
    return world().time.game - began;
}

} // namespace

// The wall closes for a second, the scene left adds its own delay, and the jump to the loader skips both.
TEST(SceneSwitch, EachSceneIsLeftAfterTheWallAndItsOwnDelay) {
    struct Case {
        const char* from;
        void (SwitchScenes::*jump)();
        const char* to;
        bool wall;
        double seconds;
        bool sets_jump_from_fusion;
    };
    for (const Case& row : {
             Case{"MainScreen", &SwitchScenes::Jump_To_Arena_Scene, "Arena", true, 1.5, false},
             // A switcher without its wall goes on without waiting for it.
             Case{"MainScreen", &SwitchScenes::Jump_To_Arena_Scene, "Arena", false, 0.5, false},
             Case{"TeamEditor", &SwitchScenes::Jump_To_Player_Editor_Scene, "PlayerEditor", true, 1, false},
             Case{"TeamEditor", &SwitchScenes::Jump_To_MainScreen_Scene, "MainScreen", true, 2, true},
             Case{"TeamEdit", &SwitchScenes::Jump_To_MainScreen_Scene, "MainScreen", true, 3.5, true},
             Case{"Laden", &SwitchScenes::Jump_To_PlayerPull, "PlayerPull", true, 2.4, false},
             Case{"EventIdle", &SwitchScenes::Jump_To_MainScreen_Scene, "MainScreen", true, 1.5, true},
             Case{"EventIdle", &SwitchScenes::Jump_To_Arena_Scene, "Arena", true, 2, true},
         }) {
        SCOPED_TRACE(fmt::format("{} to {}", row.from, row.to));
        Player player;
        player.with_account();
        player.start_at(row.from);
        user().Jump_from_Fusion = false;
        // The card detail scene shows one of the player's own cards.
        cards().Player_edit_key = cards().Dic_invenarPlayer.begin()->first;
        if (!row.wall) {
            scripts().get<Common_SceneSwitchWall>().remove();
        }
        EXPECT_NEAR(time_to_switch(player, row.jump, row.to), row.seconds, 0.1);
        EXPECT_EQ(user().Last_scene, row.from);
        EXPECT_EQ(user().Jump_from_Fusion, row.sets_jump_from_fusion);

        // The loader comes at once and leaves the scene to go back to as it was.
        EXPECT_NEAR(time_to_switch(player, &SwitchScenes::Jump_To_GameLoading, "GameStart_Loading"), 0, 0.1);
        EXPECT_EQ(user().Last_scene, row.from);
    }
}
