#include <gmock/gmock.h>

#include "journeys/harness/page_view.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

void sign_in(Player& player, const std::string& passphrase) {
    player.type("Field_email", "Stargazer@example.org");
    player.type("Field_passphrase", passphrase);
    player.shot("sign-in", 0.3f);
    player.tap("btn_sign_in");
}

/// A way to link an account in the settings and to find it again in the first scene.
struct Provider {
    const char *link_button, *badge, *restore_button;
};

} // namespace

TEST(Settings, NothingIsStoredBeforeTheSaveAndANewLanguageReloadsTheGame) {
    Player player;
    player.start_at_hub();
    player.tap("btn_settings");
    player.wait_for_scene("Settings");
    player.shot();
    player.tap("Tap_Credits");
    player.shot("credits");
    player.tap("Tap_Einstellungen");

    player.drag(player.find("MusicSlider"), {-900, 0});
    player.tap("AnimSlider");
    EXPECT_FALSE(player.preferences.has("Music"));
    player.tap("btn_save");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(background_music().volume, 0);
    EXPECT_EQ(player.preferences.get_int("Animation"), 1);

    const bool italian = language() == "it";
    player.tap(italian ? "btn_Deutsch" : "btn_Italienisch");
    player.tap("btn_save");
    player.tap("StartPANEL");
    player.wait_for_scene("MainScreen");
    EXPECT_EQ(player.text_of("15_settings"), italian ? "Einstellungen" : "Impostazioni");
}

TEST(Settings, TheOtherButtonsResetTutorialsOpenPagesAndDownloadEverything) {
    Player player;
    player.with_account();
    const auto card = player.folder.path() / "AssetData/Player_Assets/player_48.bundle";
    std::filesystem::remove(card);
    player.start_at("Settings");
    player.tap("btn_tutorials");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(player.preferences.get_int("T_Sell"), 0);
    player.tap("btn_privacy");
    EXPECT_THAT(shown_page(player), EndsWith("/datenschutz/#" + language()));
    close_page_view(player);
    player.tap("btn_terms");
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#" + language()));
    close_page_view(player);
    player.tap("btn_support");
    EXPECT_THAT(player.links.opened, ::testing::ElementsAre(HasSubstr("mailto:")));

    player.tap("btn_download");
    player.tap("btn_complete");
    player.wait_for("StartPANEL");
    EXPECT_TRUE(std::filesystem::exists(card));
    EXPECT_FALSE(user().CompleteDownloadGame);
}

TEST(Settings, ALinkedAccountIsRestoredOnAWipedDeviceAndCanBeUnlinked) {
    for (const Provider provider : {Provider{"btn_facebook", "syncedInfo", "btn_facebook"},
                                    Provider{"BUTTON_APPLE", "cloudsynch_workinfo", "CloudServiceA"}}) {
        Player player;
        player.start_at("Settings");
        player.tap("btn_link");
        player.shot("link");
        player.tap(provider.link_button);
        sign_in(player, "purple moons");
        player.wait_for(provider.badge);

        player.preferences.remove("GameID");
        player.preferences.remove("ApiKey");
        player.launch();
        player.tap(provider.restore_button);
        sign_in(player, "yellow moons");
        EXPECT_EQ(player.text_of("Messagebox/Text_info"), "No existing account was found.");
        player.tap("Messagebox/btn_ok");
        player.tap(provider.restore_button);
        sign_in(player, "purple moons");
        EXPECT_EQ(player.text_of("to_user"), "Stargazer");
        player.shot("restore");
        player.tap("btn_cancelsync");
        EXPECT_FALSE(player.sees("SyncPlayer") || player.preferences.has("GameID"));
        player.tap(provider.restore_button);
        sign_in(player, "purple moons");
        player.tap("btn_startsync");
        player.wait_for("StartPANEL");

        player.start_at("Settings");
        player.tap("btn_link");
        player.tap(provider.link_button);
        EXPECT_FALSE(player.sees(provider.badge));
    }
}
