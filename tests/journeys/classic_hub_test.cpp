/*
 * Walks the classic hub: the ways into and out of it, the windows that open on top of it, and its
 * settings window. The fixture is itself the player, so test bodies tap, wait and look directly.
 * Checks compare what the screen shows with the server's account, the stored preferences and the
 * requests sent. Windows lie over the same scene, so each journey closes one before it taps what
 * lies beneath.
 */
#include <gtest/gtest.h>

#include "client/core/common/sign_in.h"
#include "journeys/harness/page_view.h"
#include "journeys/harness/player.h"

using namespace journey;
using namespace std::chrono_literals;

namespace {

// The test framework builds a new fixture for each test, and with it a new player. Protected
// inheritance still lets a body hand *this to the page helpers as a Player, because the body
// belongs to a derived class.
class ClassicHub : public ::testing::Test, protected Player {};

TEST_F(ClassicHub, IsReachedThroughTheClassicTeamScreenAndLeadsBack) {
    with_account();
    start_at_hub();
    shot("classic-button");
    tap("btn_classic");
    wait_for_scene("TeamEdit");
    tap("btn_home");
    wait_for_scene("HomeScreen");
    shot("newcomer");
    tap("_Lock_Arena");
    // For a newcomer the lock swallows the tap: no change of scene begins.
    EXPECT_FALSE(scenes().switching());
    tap("TutorialButton");
    EXPECT_TRUE(shown_page(*this).ends_with("/pages/tutorial/" + language()));
    shot("guide");
    close_page_view(*this);
    tap("btn_help");
    shot("tutorial-1");
    tap("btn_next");
    shot("tutorial-2");
    tap("btn_next");
    // The tutorial has two pages, so the second tap on next closes it.
    EXPECT_FALSE(sees("_Tutorial"));

    tap("btn_team");
    wait_for_scene("TeamEdit");
    tap("btn_home");
    wait_for_scene("HomeScreen");
    tap("btn_back");
    shot("take-off", 0.12f);
    // Read between the tap and the arrival in the main screen, because the panel is looked up in
    // the hub while its departure still runs.
    EXPECT_GT(wait_for("panel_top").bounds().centre().y, 500);
    wait_for_scene("MainScreen");
}

TEST_F(ClassicHub, TheStoryButtonOnItsPlanetLeadsToTheStoryAsThePlanetDoes) {
    start_at("HomeScreen");
    tap("btn_story/1_story");
    wait_for_scene("StoryMissionen");
}

TEST_F(ClassicHub, OpensItsWindowsInPlace) {
    with_account([&](server::Account& owner) {
        owner.level = 9;
        owner.arena_rank = 6;
        // The hundred hours outlast the day that passes next, with 76 left when the hub opens.
        owner.premium_until = now() + 100h;
    });
    pass_time(24h);
    start_at("HomeScreen");
    shot("calendar");
    // The classic calendar ticks the collected days and names none of them.
    EXPECT_EQ(find_all("Clear").size(), user().CurrentLoginBonus.state.size());
    // Guards the comparison above, which would also hold with no ticks and no collected days. The
    // next line takes the day after the last collected one: with two collected, Day_3 carries no
    // focus.
    EXPECT_FALSE(find_all("Clear").empty());
    EXPECT_FALSE(sees(fmt::format("Day_{}/Focus", user().CurrentLoginBonus.state.size() + 1)));
    EXPECT_EQ(find("Day_1/Text_Day").text(), "");
    tap("Login_Button_Close");
    shot();
    EXPECT_EQ(text_of("_EventStaffel/Text"), tr(1183));

    tap("btn_Geschenke");
    tap(wait_for("ScrollerPresents").get<RecyclingList>().cell_at(0));
    tap("m_activate");
    tap("canvas_message/btn_close");
    EXPECT_FALSE(sees("_mark_present"));

    tap("btn_Inventar");
    tap(wait_for("ScrollerItems").get<RecyclingList>().cell_at(0));
    shot("items");
    tap("ItemsWindow/btn_close");

    EXPECT_TRUE(sees("_mark_news"));
    tap("btn_Mitteilungen");
    tap("canvas_news/btn_close");
    EXPECT_FALSE(sees("_mark_news"));

    // A video watched here pays nothing and tells the server nothing.
    tap("btn_Video");
    tap("btn_watch");
    // The wait lets the watching finish, so that the zero count is not merely taken too soon.
    wait(6);
    EXPECT_TRUE(sees("adblock_1"));
    EXPECT_EQ(network.count("changeAdStauts"), 0);
    shot("videos");
    tap("_AdsPanel/btn_close");

    tap("btn_Friends");
    EXPECT_EQ(text_of("FB_status"), "Not active");
    EXPECT_EQ(text_of("FB_count_friends"), "0 Friends");
    shot("friends");
    tap("Friends_Button_Close");
    // A linked account counts the friends of the last reply; the sign-in's own reply names none.
    user().User_fb = "4711";
    // Held by reference, so the two friends land in the live dialog and the window counts them
    // when it is next opened.
    client::SignInDialog& facebook = find("Einstellungen")["SignIn"].get<client::SignInDialog>();
    facebook.FriendsText = {{0, "Ada"}, {1, "Brom"}};
    tap("btn_Friends");
    EXPECT_EQ(text_of("FB_status"), "active");
    EXPECT_EQ(text_of("FB_count_friends"), "2 Friends");
    tap("btn_friends_ask");
    EXPECT_EQ(text_of("FB_count_friends"), "2 Friends");
    tap("Friends_Button_Close");

    tap("btn_arena");
    wait_for_scene("Arena");
}

TEST_F(ClassicHub, TheSettingsWindowSavesAllThreeTabsOrNone) {
    with_account();
    start_at("HomeScreen");
    const int pilot = user().Player_profil;
    const std::string first_language = language();
    // The language to pick is the other one of the two, so the change is a real one whichever
    // language the run starts in.
    const bool german = first_language == "de";
    // Leaves both choices pending in the open window. The caller decides whether they are saved or
    // dropped.
    const auto change_pilot_and_language = [&] {
        tap("btn_Menue");
        tap(german ? "btn_Englisch" : "btn_Deutsch");
        shot("settings");
        tap("titel_player");
        tap(wait_for("playerProfilController").get<RecyclingList>().cell_at(2));
        shot("pilots");
    };
    change_pilot_and_language();
    tap("SettingsWindow/btn_close");
    // Opening the window again and saving at once shows that closing had discarded the choices:
    // had they only been hidden, this save would store them.
    tap("btn_Menue");
    tap("btn_save");
    tap("Messagebox/btn_ok");
    EXPECT_EQ(account().avatar, pilot);
    EXPECT_EQ(language(), first_language);

    // The window's own tutorial reset keeps the card screens' first visits, and its mail goes to the desk.
    preferences.set_int("T_Player", 1);
    // Both marks start at 1, so the reset shows as a 0 here while the other one stays.
    preferences.set_int("T_Fusion", 1);
    tap("btn_Menue");
    tap("btn_tutorials");
    tap("Messagebox/btn_ok");
    EXPECT_EQ(preferences.get_int("T_Player"), 1);
    EXPECT_EQ(preferences.get_int("T_Fusion"), 0);
    tap("btn_support");
    EXPECT_TRUE(links.opened.back().starts_with("mailto:desk@"));
    EXPECT_EQ(links.opened.back().find("PLEASE"), std::string::npos);
    // The mail text is percent-encoded: %3A%20 is a colon with a space, and %0D%0A is the line
    // break before the next entry.
    EXPECT_NE(links.opened.back().find("SYSTEM%3A%20ANDROID%0D%0AUID"), std::string::npos);

    // A refused choice still stores the sliders and closes the window.
    drag(find("MusicSlider"), {-900, 0});
    tap("titel_player");
    tap(wait_for("playerProfilController").get<RecyclingList>().cell_at(2));
    network.refuse("setSettings");
    tap("btn_save");
    tap("Messagebox/btn_ok");
    EXPECT_FALSE(sees("SettingsWindow"));
    EXPECT_EQ(preferences.get_int("Music"), 0);
    EXPECT_EQ(account().avatar, pilot);
    // The refusal stays in force until it is lifted, and the last save has to succeed.
    network.mend();

    change_pilot_and_language();
    tap("btn_save");
    // A save that changes the language sends the game back to its loader. Account and preferences
    // are read only after that.
    wait_until("the loader", [] { return world().scene_name() == "GameStart_Loading"; });
    EXPECT_NE(account().avatar, pilot);
    EXPECT_EQ(preferences.get_text("Language"), german ? "en" : "de");
}

} // namespace
