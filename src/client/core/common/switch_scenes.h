#pragma once

#include "client/core/game.h"

namespace client {

/// The wall that covers the screen between two scenes. It opens when its scene starts.
class Common_SceneSwitchWall : public Component {
public:
    void close_Wall();
    bool is_open() const { return open_; }

    /// Inactive at first in the scenes that are entered without it.
    Object switchWall;
    /// A scene that has to fetch something first sets this to false, and to true when it is ready.
    bool open_wall = true;

private:
    void on_start() override;
    Routine wait_for_open();

    Running opening_;
    bool open_ = false;
};

/// Every change of scene. Once one has begun, further jumps are ignored.
class SwitchScenes : public Component {
public:
    void Jump_To_MainScreen_Scene() { jump("MainScreen"); }
    void Jump_To_HomeScreen_Scene() { jump("HomeScreen"); }
    void Jump_To_Inventar_Scene() { jump("Inventar"); }
    void Jump_To_Database_Scene() { jump("PlayerDatabase"); }
    void Jump_To_Settings_Scene() { jump("Settings"); }
    void Jump_To_Clan_Scene() { jump("Clan"); }
    void Jump_To_Player_Sell_Scene() { jump("PlayerSell"); }
    void Jump_To_Player_Editor_Scene() { jump("PlayerEditor"); }
    void Jump_To_Event_Scene_Staffel() { jump("EventStaffel"); }
    void Jump_To_Idle_Event_Scene() { jump("EventIdle"); }
    void Jump_To_Event_Scene() { jump("Event"); }
    void Jump_To_StoryMissions_Scene() { jump("StoryMissionen"); }
    void Jump_To_TaskMissions_Scene() { jump("TaskMissions"); }
    void Jump_To_Arena_Scene() { jump("Arena"); }
    void Jump_To_PlayerPull() { jump("PlayerPull"); }
    void Jump_To_Team_Scene() { jump("TeamEdit"); }
    void Jump_To_Team_Scene2() { jump("TeamEditor"); }
    void Jump_To_Laden_Scene() { jump("Laden"); }
    void Jump_To_StoryController() { jump("StoryController"); }
    void Jump_To_Fusion_Scene() { jump("Fusion"); }
    void Jump_To_Online_Screen() { jump("Online"); }
    void Jump_To_Rewards();
    void Jump_To_Battle_Scene();
    void Jump_To_Last_Scene();
    /// At once, without the wall.
    void Jump_To_GameLoading();

    bool switching() const { return switching_; }

    /// The scene's own close step. It is called with the target's name once the wall has closed.
    Handler closing;

private:
    void jump(std::string scene);
    Routine CLOSE_SCENE_WITH_ANIMATION_AND_SWITCH(std::string sceneNameFROM, std::string sceneNameTO);

    bool switching_ = false;
};

inline SwitchScenes& scenes() {
    return scripts().get<SwitchScenes>();
}

} // namespace client
