#include "client/core/common/switch_scenes.h"

#include <algorithm>

#include "client/core/common/sounds.h"
#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/user_state.h"
#include "platform/device.h"
#include "support/log.h"

namespace client {

namespace {

// The opening is the length of the "open" state of the controller "scene_wall".
constexpr float wall_closing_time = 1, wall_opening_time = 0.55f;

/// What happens when a scene is left. The first row that fits holds; an empty target fits all.
struct CloseStep {
    std::string_view from, to;
    float delay = 0;
    bool sets_jump_from_fusion = false;
    std::vector<std::string> releases;
    /// The event scenes put their figures away once the delay is over, unless the way leads home.
    bool hides_figures = false;
};

const CloseStep close_steps[] = {
    {"TeamEdit", "", 2.5f, true},
    {"Fusion", "", 1, true},
    {"TaskMissions", "", 1, true},
    {"Laden", "PlayerPull", 1.4f},
    {"Laden", "", 0.8f, true},
    {"EventIdle", "MainScreen", 0.5f, true},
    {"EventIdle", "", 1, true, {}, true},
    {"EventStaffel", "MainScreen", 0.5f, true},
    {"EventStaffel", "", 1, true, {}, true},
    {"TeamEditor", "PlayerEditor"},
    {"TeamEditor", "", 1, true, {"players_body", "skill_icons"}},
    {"StoryMissionen", "", 0.7f, false, {"storymissions"}},
    {"StoryController", "", 0.8f, false, {"players_body"}},
    {"PlayerDatabase", "", 0.8f},
    {"PlayerPull", "", 0.8f},
    {"Online", "", 0.7f},
    {"Event", "", 0.7f},
    {"MainScreen", "", 0.5f},
    {"Arena", "", 0.5f},
    {"PlayerSell", "", 0, false, {"skill_icons"}},
};

CloseStep close_step(std::string_view from, std::string_view to) {
    const auto row = std::ranges::find_if(close_steps, [&](const CloseStep& step) {
        return step.from == from && (step.to.empty() || step.to == to);
    });
    return row == std::end(close_steps) ? CloseStep() : *row;
}

} // namespace

void Common_SceneSwitchWall::on_start() {
    opening_ = run(wait_for_open());
}

Routine Common_SceneSwitchWall::wait_for_open() {
    if (switchWall.active()) {
        co_await wait_seconds(world().scene_name() == "StoryMissionen" ? 0.5f : 0);
        // A scene that opens the wall itself is looked at twice a second.
        while (!open_wall) {
            co_await wait_seconds(0.5f);
        }
        switchWall.trigger("open");
        // From here only the halves hold the taps back, and only where they still stand.
        switchWall.set_target(false);
        co_await wait_seconds(wall_opening_time);
    }
    open_ = true;
}

void Common_SceneSwitchWall::close_Wall() {
    opening_.stop();
    open_ = false;
    switchWall.show();
    switchWall.set_target(true);
    switchWall.trigger("close");
}

void SwitchScenes::Jump_To_Rewards() {
    game().device.keep_awake(false);
    jump("Reward");
}

void SwitchScenes::Jump_To_Battle_Scene() {
    // The menu music stops; a scene without the music object has none to stop.
    const std::vector<Object> music = world().find_tagged("BackgroundMusik");
    if (!music.empty() && music.front().find_component<AudioSource>()) {
        play_music({});
    }
    jump(game().options.battle_scene);
}

void SwitchScenes::Jump_To_Last_Scene() {
    support::log::debug("Last");
    jump(user().Last_scene.empty() ? "MainScreen" : user().Last_scene);
}

void SwitchScenes::Jump_To_GameLoading() {
    world().load_scene("GameStart_Loading");
}

void SwitchScenes::jump(std::string scene) {
    if (!std::exchange(switching_, true)) {
        run(CLOSE_SCENE_WITH_ANIMATION_AND_SWITCH(world().scene_name(), std::move(scene)));
    }
}

Routine SwitchScenes::CLOSE_SCENE_WITH_ANIMATION_AND_SWITCH(std::string sceneNameFROM,
                                                            std::string sceneNameTO) {
    if (const Ref<Common_SceneSwitchWall> wall = object().find_component<Common_SceneSwitchWall>()) {
        wall->close_Wall();
        co_await wait_seconds(wall_closing_time);
    } else {
        support::log::debug("NOT FOUND WALL");
    }
    user().Last_scene = sceneNameFROM;

    const CloseStep step = close_step(sceneNameFROM, sceneNameTO);
    user().Jump_from_Fusion |= step.sets_jump_from_fusion;
    guarded([&] { closing.call(object(), sceneNameTO); });
    for (const std::string& bundle : step.releases) {
        bundles().release(bundle);
    }
    co_await wait_seconds(step.delay);
    if (step.hides_figures) {
        // The second is put away only when the first was there.
        for (const char* name : {"sprite_player", "sprite_player_next"}) {
            const Object figure = world().find(name);
            if (!figure) {
                break;
            }
            figure.hide();
        }
    }
    if (sceneNameTO == "PlayerSell") {
        // The sale screen shows every card's skills from the first frame.
        bundles().LoadAssetBundle("skill_icons");
    }
    world().load_scene(sceneNameTO);
}

ENGINE_COMPONENT(Common_SceneSwitchWall, switchWall, open_wall);
ENGINE_COMPONENT(SwitchScenes, closing, Jump_To_MainScreen_Scene, Jump_To_HomeScreen_Scene,
                 Jump_To_Inventar_Scene, Jump_To_Database_Scene, Jump_To_Settings_Scene, Jump_To_Clan_Scene,
                 Jump_To_Player_Sell_Scene, Jump_To_Player_Editor_Scene, Jump_To_Event_Scene_Staffel,
                 Jump_To_Idle_Event_Scene, Jump_To_Event_Scene, Jump_To_StoryMissions_Scene,
                 Jump_To_TaskMissions_Scene, Jump_To_Arena_Scene, Jump_To_PlayerPull, Jump_To_Team_Scene,
                 Jump_To_Team_Scene2, Jump_To_Laden_Scene, Jump_To_StoryController, Jump_To_Fusion_Scene,
                 Jump_To_Online_Screen, Jump_To_Rewards, Jump_To_Battle_Scene, Jump_To_Last_Scene,
                 Jump_To_GameLoading);

} // namespace client
