#include <gmock/gmock.h>
#include <map>

#include "client/screens/story/story_rows.h"
#include "client/widgets/hub/login_bonus.h"
#include "engine/core/node.h"
#include "engine/draw/frame_items.h"
#include "engine/draw/frame_pacer.h"
#include "engine/scene/library.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/overflow.h"

using namespace journey;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// A scene of the game and the way a player gets there.
struct Stop {
    std::string scene;
    std::function<void(Player&)> reach;
};

/// An account far enough on for every scene to open, and with something to spend.
void well_off(Player& player) {
    player.with_account([](server::Account& account) {
        account.gold = 50000;
        account.diamonds = 5000;
        account.level = 12;
    });
}

void straight_in(Player& player, const std::string& scene) {
    well_off(player);
    player.start_at(scene);
}

void into_battle(Player& player, const std::string& scene) {
    player.options.battle_scene = scene;
    BattleDriver battle(player);
    battle.skip_lessons();
    battle.start_mission(101, 0);
}

const Stop stops[] = {
    {"GameStart_Userdata",
     [](Player& player) {
         player.launch();
         player.tap("CompanyLogo");
         player.wait_for("InputField_PlayerName", 10);
     }},
    {"GameStart_Loading", [](Player& player) { player.load(); }},
    {"Service",
     [](Player& player) {
         player.with_account();
         player.server.set_maintenance(true);
         player.launch();
         player.wait_for_scene("Service");
     }},
    {"Banned",
     [](Player& player) {
         player.with_account();
         player.server.set_locked(player.credentials.user_id, true);
         player.launch();
         player.wait_for_scene("Banned");
     }},
    {"MainScreen",
     [](Player& player) {
         well_off(player);
         player.start_at_hub();
     }},
    {"HomeScreen", {}},
    {"Settings", {}},
    {"StoryMissionen", {}},
    {"StoryController",
     [](Player& player) {
         player.start_at("StoryController", [] { Story_Load::GetInstance().mission = 100; });
         // On past the chapter's title to the first line said, written out whole.
         for (int touch = 0; touch < 4; ++touch) {
             player.tap_at({0, 0});
         }
     }},
    {"Tavrinel3D", [](Player& player) { into_battle(player, "Tavrinel3D"); }},
    {"Tavrinel", [](Player& player) { into_battle(player, "Tavrinel"); }},
    {"Reward",
     [](Player& player) {
         BattleDriver battle(player);
         battle.start_mission(101, 2);
         battle.autoplay_to_reward();
     }},
    {"Arena", {}},
    {"Online", {}},
    {"Event", {}},
    {"EventIdle", {}},
    {"EventStaffel", {}},
    {"TaskMissions", {}},
    {"Laden", {}},
    {"PlayerPull",
     [](Player& player) {
         straight_in(player, "Laden");
         player.tap(player.find_all("btn_buy").front());
         player.tap("btn_confirm");
         player.wait_for_scene("PlayerPull");
     }},
    {"Inventar", {}},
    {"PlayerDatabase", {}},
    {"PlayerEditor",
     [](Player& player) {
         player.with_account();
         const int unit = player.account().decks[0].units[0];
         player.start_at("PlayerEditor", [&] { cards().Player_edit_key = unit; });
     }},
    {"PlayerSell", {}},
    {"Fusion", {}},
    {"TeamEditor", {}},
    {"TeamEdit", {}},
    {"Clan", {}},
};

/// Taps these buttons in turn.
std::function<void(Player&)> taps(std::vector<std::string> buttons) {
    return [buttons = std::move(buttons)](Player& player) {
        for (const std::string& button : buttons) {
            player.tap(button);
        }
    };
}

/// As the hub does after a day's gift was paid.
void opens_the_calendar(Player& player) {
    player.find("LoginBonus").get<client::MainScreen_LoginBonus>().open_close_dailyRewards(true);
}

/// How the game opens a window of a scene ("Scene/window"), and so fills it. Any other window is looked at by
/// showing it, as it has nothing to fill or no state of the tour's player opens it.
const std::map<std::string, std::function<void(Player&)>> openers{
    {"Arena/arenaInfo", taps({"btn_planets"})},
    {"GameStart_Userdata/SignIn", taps({"btn_facebook"})},
    {"Settings/LoginPanel", taps({"btn_link"})},
    {"Settings/SignIn", taps({"btn_link", "btn_facebook"})},
    {"HomeScreen/LoginPanel", taps({"btn_Menue", "btn_link"})},
    {"HomeScreen/SignIn", taps({"btn_Menue", "btn_link", "btn_facebook"})},
    {"MainScreen/canvas_message", taps({"btn_messages"})},
    {"MainScreen/canvas_news", taps({"btn_news"})},
    {"MainScreen/_AdsPanel", taps({"btn_ads"})},
    {"MainScreen/_panelUfoPlayer", taps({"_Ufo"})},
    {"MainScreen/_BattleTypes", taps({"btn_fight"})},
    {"MainScreen/statistik", taps({"_UserInfo"})},
    {"MainScreen/_LoginBonusWindow", opens_the_calendar},
    {"HomeScreen/_LoginBonusWindow", opens_the_calendar},
    {"HomeScreen/canvas_message", taps({"btn_Geschenke"})},
    {"HomeScreen/canvas_news", taps({"btn_Mitteilungen"})},
    {"HomeScreen/_AdsPanel", taps({"btn_Video"})},
    {"HomeScreen/ItemsWindow", taps({"btn_Inventar"})},
    {"HomeScreen/FriendsWindow", taps({"btn_Friends"})},
    {"HomeScreen/SettingsWindow", taps({"btn_Menue"})},
    {"Laden/BuyPlayerPack", taps({"btn_buy"})},
    {"Laden/PlayerPackInfo", taps({"btn_info"})},
    {"Tavrinel3D/GameTutorialHelp", taps({"btn_help"})},
    {"Tavrinel3D/quitPanel", taps({"btn_quit"})},
    {"Tavrinel/GameTutorialHelp", taps({"btn_help"})},
    {"Tavrinel/quitPanel", taps({"btn_quit"})},
    {"PlayerEditor/_upgrade", taps({"_player_upgradeButton"})},
    {"Clan/clan_form", taps({"btn_found"})},
    {"Fusion/CanvasFusionPlan", taps({"btn_plan_1"})},
    {"TeamEdit/CanvasUpgrade", [](Player& player) { player.hold(player.find("pnl_player_1"), 1.2f); }},
    {"TeamEdit/Upgrade_From_To",
     [](Player& player) {
         player.hold(player.find("pnl_player_1"), 1.2f);
         player.tap("btn_aufwerten");
     }},
    {"TeamEdit/Stats",
     [](Player& player) {
         // One pawn of the deck dropped on another.
         player.drag(player.find("pnl_player_1"), player.find("pnl_player_8").bounds().centre());
     }},
    {"TeamEdit/MessageBoxYN", taps({"TabPage_Sell", "Button_sell_common", "btn_sell"})},
    {"PlayerSell/btn_SaveQuestion", taps({"Image_Pawns", "Image_Rarity_1", "btn_include", "btn_Recycle"})},
    {"EventIdle/UpgradePanel", taps({"btn_upgrade"})},
    {"TeamEditor/SwitchPanel",
     [](Player& player) {
         player.drag(player.find("pnl_player_1"), player.find("nl_player_8_empty").bounds().centre());
     }},
    {"TeamEditor/_NameEditor", taps({"btn_rename"})},
    {"TeamEditor/info_automaticTeam", taps({"btn_auto"})},
};

/// The windows that a scene opens over itself, each with the hidden objects above it that it needs.
std::vector<std::vector<Object>> dialogs_of_scene(const std::string& scene) {
    // The layer_dialog of the style sheet.
    constexpr int dialog_layer = 100;
    std::vector<std::vector<Object>> dialogs;
    const std::function<void(Node&, std::vector<Object>)> visit = [&](Node& node,
                                                                      std::vector<Object> hidden) {
        // The windows that every scene shares are looked at over the hub.
        if (node.name == "Overlays" && scene != "MainScreen") {
            return;
        }
        if (!node.active) {
            hidden.emplace_back(&node);
            if (node.layer >= dialog_layer && !node.name.empty()) {
                dialogs.push_back(hidden);
            }
        }
        for (const auto& child : node.children) {
            if (!child->doomed) {
                visit(*child, hidden);
            }
        }
    };
    visit(world().root(), {});
    return dialogs;
}

/// The largest step, in pixels of the test's window, that the scene's ambient motion takes from one drawn
/// frame to the next over the longest of its loops. The window draws that motion at a lower rate, which
/// reads as smooth only while each step is small.
float largest_ambient_step(Player& player) {
    engine::FramePacer pacer;
    std::optional<engine::Frame::Items> drawn;
    float largest = 0;
    const glm::ivec2 pixels(player.window_size);
    const std::function<void()> before = player.each_frame;
    player.each_frame = [&] {
        if (before) {
            before();
        }
        engine::Frame frame;
        world().draw(frame);
        const engine::FramePacer::Redraw redraw = pacer.wants(frame.items(), pixels);
        if (!redraw) {
            return;
        }
        if (drawn) {
            largest = std::max(largest, engine::FramePacer::ambient_step(*drawn, *redraw.items, pixels));
        }
        drawn = *redraw.items;
    };
    player.wait(6.5f);
    player.each_frame = before;
    return largest;
}

class Tour : public testing::TestWithParam<Stop> {};

/// Leaves build/shots/<Scene>-tour.png and <Scene>-tour-<window>.png for every window of the scene. Each
/// shot fails where a text overflows its box in any language, is cut off or lies over another. The scene at
/// rest fails where its ambient motion steps too far between the frames that are drawn.
TEST_P(Tour, EverySceneAndItsWindowsAreShownWithTheirTextsInside) {
    const Stop& stop = GetParam();
    Player player;
    if (stop.reach) {
        stop.reach(player);
    } else {
        straight_in(player, stop.scene);
    }
    player.wait_for_scene(stop.scene);
    player.wait(1);
    EXPECT_LE(largest_ambient_step(player), 1.5f) << "the ambient motion steps too far to look smooth";
    player.shot("tour");
    const std::vector<std::vector<Object>> dialogs = dialogs_of_scene(stop.scene);
    for (const std::vector<Object>& dialog : dialogs) {
        const Object window = dialog.back();
        if (const auto opener = openers.find(stop.scene + "/" + window.name()); opener != openers.end()) {
            opener->second(player);
            player.wait_until(window.name() + " open", [&] { return window.shown(); }, 5);
        } else {
            for (const Object& object : dialog) {
                object.show();
            }
        }
        player.shot("tour-" + window.name(), 1);
        for (const Object& object : dialog | std::views::reverse) {
            object.hide();
        }
        // Also what the way there opened.
        for (const std::vector<Object>& other : dialogs) {
            if (other.back()) {
                other.back().hide();
            }
        }
    }
}

/// Each of these texts but the first is set wrongly in one way; the German of the table's text is too long.
constexpr const char* faulty_texts = R"(<library><template name="faulty_texts">
  <object layer="{layer_dialog}">
    <text name="fits" text="Short" size="400 60" at="0 400"/>
    <text name="too_long" text="Far too long for so small a box" wrap="false" size="200 40" at="0 300"/>
    <text name="too_small" text="Short" size="400 60" scale="0.5" at="0 200"/>
    <text name="1215_as_shown" tag="TEXT" wrap="false" size="320 44" at="0 100"/>
    <object size="300 100" at="0 0" mask="true"><text name="cut" text="Half seen" size="300 100" at="0 60"/></object>
    <object size="600 100" at="0 -200">
      <text name="under" text="Beneath" size="300 60"/>
      <text name="over" text="Above" size="300 60" at="20 0"/>
    </object>
  </object>
</template></library>)";

TEST(TextCheck, FindsTextsThatOverflowAreTooSmallCutOffOrOverlapAndWordingsTooLongInAnyLanguage) {
    Player player;
    player.start_at_hub();
    world().assets.library().add("faulty_texts.xml", faulty_texts);
    for (const Object& root : world().roots()) {
        root.hide();
    }
    world().assets.prefab("faulty_texts").instantiate({});
    const std::vector<std::string> complaints = overflowing_texts();
    const auto names = [](const char* name) { return HasSubstr(fmt::format("/{}", name)); };
    EXPECT_THAT(complaints, ElementsAre(names("too_long"), names("too_small"), names("1215_as_shown"),
                                        names("cut"), HasSubstr("overlaps")));
    EXPECT_THAT(complaints.back(), AllOf(names("under"), names("over")));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Tour, testing::ValuesIn(stops),
                         [](const testing::TestParamInfo<Stop>& stop) { return stop.param.scene; });

} // namespace
