/*
 * Takes the game through a long session in one run: a round visits the scenes of a fixed list and
 * then plays a story battle through to its reward. Each visit may leave data for its scene, jumps
 * there and waits for the arrival. The list also supplies the names that evening_scenes hands out,
 * so both stay in step.
 */
#include "journeys/harness/evening.h"

#include "client/screens/story/story_rows.h"
#include "journeys/harness/battle_driver.h"

namespace journey {

namespace {

/// How a scene is reached, with what the scene before it would have left for it.
struct Visit {
    std::string scene;
    void (SwitchScenes::*jump)();
    std::function<void(Player&)> prepare = {};
};

// The order matters at the end: spend_an_evening finishes on the last entry, so a new scene
// belongs before MainScreen.
const std::vector<Visit>& visits() {
    static const std::vector<Visit> all = {
        {"PlayerDatabase", &SwitchScenes::Jump_To_Database_Scene},
        {"PlayerEditor", &SwitchScenes::Jump_To_Player_Editor_Scene,
         [](Player& player) { cards().Player_edit_key = player.account().units.back().unit_id; }},
        {"TeamEditor", &SwitchScenes::Jump_To_Team_Scene2},
        {"Laden", &SwitchScenes::Jump_To_Laden_Scene},
        {"StoryMissionen", &SwitchScenes::Jump_To_StoryMissions_Scene},
        {"StoryController", &SwitchScenes::Jump_To_StoryController,
         [](Player&) { Story_Load::GetInstance().mission = 100; }},
        {"Arena", &SwitchScenes::Jump_To_Arena_Scene},
        {"Inventar", &SwitchScenes::Jump_To_Inventar_Scene},
        {"TeamEdit", &SwitchScenes::Jump_To_Team_Scene},
        {"PlayerSell", &SwitchScenes::Jump_To_Player_Sell_Scene},
        {"Fusion", &SwitchScenes::Jump_To_Fusion_Scene},
        {"Settings", &SwitchScenes::Jump_To_Settings_Scene},
        {"TaskMissions", &SwitchScenes::Jump_To_TaskMissions_Scene},
        {"Event", &SwitchScenes::Jump_To_Event_Scene},
        {"EventIdle", &SwitchScenes::Jump_To_Idle_Event_Scene},
        {"EventStaffel", &SwitchScenes::Jump_To_Event_Scene_Staffel},
        {"Clan", &SwitchScenes::Jump_To_Clan_Scene},
        {"Online", &SwitchScenes::Jump_To_Online_Screen},
        {"HomeScreen", &SwitchScenes::Jump_To_HomeScreen_Scene},
        {"MainScreen", &SwitchScenes::Jump_To_MainScreen_Scene},
    };
    return all;
}

void go_to(Player& player, const Visit& visit) {
    if (visit.prepare) {
        // Runs before the jump, so that the scene finds its data when it starts, such as the unit
        // to edit or the mission to show.
        visit.prepare(player);
    }
    (scenes().*visit.jump)();
    player.wait_until("the way to " + visit.scene, [] { return !scenes().switching(); });
    player.wait_for_scene(visit.scene);
}

void story_battle(Player& player) {
    // Energy is set to 500 again for each battle, so what earlier rounds left of it makes no
    // difference.
    player.with_account([](server::Account& account) { account.energy.amount = 500; });
    battle_load().save_missiondetails(101, "normal");
    scenes().Jump_To_Battle_Scene();
    BattleDriver driver(player);
    driver.autoplay_to_reward();
    driver.leave_reward();
    player.wait_until("the way back", [] { return !scenes().switching(); });
    // Where the reward leads is not fixed here, so the name is read only once the switch has
    // ended.
    player.wait_for_scene(world().scene_name());
}

} // namespace

const std::vector<std::string>& evening_scenes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Visit& visit : visits()) {
            all.push_back(visit.scene);
        }
        return all;
    }();
    return names;
}

// With 0 rounds only the closing visit takes place. Sent requests are dropped after each visit in
// a round, so afterwards the list holds just those since the last clearing: the final battle's and
// the closing visit's.
void spend_an_evening(Player& player, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (const Visit& visit : visits()) {
            go_to(player, visit);
            player.wait(2);
            // Every request is kept for the test to read; over an evening that is not the game's memory.
            player.network.sent.clear();
        }
        story_battle(player);
    }
    go_to(player, visits().back());
}

} // namespace journey
