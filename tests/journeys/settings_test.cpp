#include <gmock/gmock.h>

#include "client/core/common/sign_in.h"
#include "journeys/harness/page_view.h"
#include "journeys/harness/player.h"
#include "journeys/reply_intake.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

// The dialog must already be open. The email is the same at each call, so the passphrase alone
// decides which account is meant: "purple moons" is the one the journeys link with, "yellow moons"
// finds none. It returns right after the tap, so the caller waits for the outcome.
void sign_in(Player& player, const std::string& passphrase) {
    player.type("Field_email", "Stargazer@example.org");
    player.type("Field_passphrase", passphrase);
    player.shot("sign-in", 0.3f);
    player.tap("btn_sign_in");
}

/// A way to link an account in the settings and to find it again in the first scene. `sign_in_button` opens
/// the stand-in's dialog from the provider's own panel.
struct Provider {
    // A null `sign_in_button` means that the link button leads straight to the dialog. The restore
    // test also uses it to tell Facebook from Apple.
    const char *link_button, *badge, *restore_button, *sign_in_button;
};

/// The settings do not offer Apple; these journeys open its panel as a scene could.
void offer_apple(Player& player) {
    // Waits for the panel, so "btn_link" has to be tapped before. The button is shown only in the
    // scene now open; after another start_at this must be called again.
    player.wait_for("LoginPanel")["BUTTON_APPLE"].show();
}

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

    // The point lies far left of the bar, which brings the slider to its lowest value, the volume
    // 0 checked below.
    player.drag(player.find("MusicSlider"), {-900, 0});
    player.tap("AnimSlider");
    EXPECT_FALSE(player.preferences.has("Music"));
    player.tap("btn_save");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(background_music().volume, 0);
    EXPECT_EQ(player.preferences.get_int("Animation"), 1);
    // What is stored is the whole part of where a slider stands.
    const engine::Rect bar = player.find("MusicSlider").bounds();
    // Letting go at 76 % of the bar stores 7 and plays at 0.7, so the volume follows the stored
    // whole number and not the exact place of the handle.
    player.drag(player.find("MusicSlider"), {bar.min.x + bar.size().x * 0.76f, bar.centre().y});
    player.tap("btn_save");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(player.preferences.get_int("Music"), 7);
    EXPECT_FLOAT_EQ(background_music().volume, 0.7f);

    // Picks a language other than the current one, so the save is a real change whichever language
    // the test runs in: from Italian to German, otherwise to Italian.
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
    // One card's bundle is deleted before the game starts, so that the full download at the end
    // has a file to bring back.
    const auto card = player.folder.path() / "AssetData/Player_Assets/player_48.bundle";
    std::filesystem::remove(card);
    player.start_at("Settings");
    player.preferences.set_int("T_Sell", 1);
    player.preferences.set_int("Tutorial_B_Rook", 1);
    player.tap("btn_tutorials");
    player.tap("Messagebox/btn_ok");
    // Each of the seventy keys is set to 0, also those that no tutorial has set yet.
    for (const char* key : {"T_Sell", "T_Homescreen", "Tutorial_B_Rook", "Tutorial_B_Rage_ENEMY"}) {
        // Asking has() as well keeps a key that is merely missing from passing as one set to 0.
        EXPECT_TRUE(player.preferences.has(key) && player.preferences.get_int(key) == 0) << key;
    }
    player.tap("btn_privacy");
    EXPECT_THAT(shown_page(player), EndsWith("/datenschutz/#" + language()));
    close_page_view(player);
    player.tap("btn_terms");
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#" + language()));
    close_page_view(player);
    player.tap("btn_support");
    // Exactly one entry is expected, so the two pages before it went to the page view and not out
    // through the links.
    EXPECT_THAT(player.links.opened, ::testing::ElementsAre(HasSubstr("mailto:")));

    player.tap("btn_download");
    player.tap("btn_complete");
    player.wait_for("StartPANEL");
    EXPECT_TRUE(std::filesystem::exists(card));
    EXPECT_FALSE(user().CompleteDownloadGame);
}

TEST(Settings, ALinkedAccountIsRestoredOnAWipedDeviceAndCanBeUnlinked) {
    for (const Provider provider :
         {Provider{"btn_facebook", "syncedInfo", "btn_facebook", nullptr},
          Provider{"BUTTON_APPLE", "cloudsynch_workinfo", "CloudServiceA", "btn_apple_sign_in"}}) {
        // A new player for each provider, so the second pass does not start with the first one's
        // link.
        Player player;
        player.start_at("Settings");
        EXPECT_FALSE(player.sees("BUTTON_APPLE"));
        player.tap("btn_link");
        player.shot("link");
        offer_apple(player);
        player.tap(provider.link_button);
        if (provider.sign_in_button) {
            player.tap(provider.sign_in_button);
        }
        sign_in(player, "purple moons");
        player.wait_for(provider.badge);

        // Without these two keys the device no longer knows its account, while the player's server
        // still holds it with its link. The launch then stops at the first scene, where the
        // restore buttons are.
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
        // Cancelling must leave the device without an account, so that the same restore can be
        // started once more below.
        player.tap("btn_cancelsync");
        EXPECT_FALSE(player.sees("SyncPlayer") || player.preferences.has("GameID"));
        player.tap(provider.restore_button);
        sign_in(player, "purple moons");
        // A restore passes the first steps and leaves the screen lessons as this device knew them.
        player.preferences.set_int("T_Homescreen", 1);
        // One lesson is set and one is missing, which shows both that the restore does not clear a
        // lesson and that it does not write one.
        player.preferences.remove("T_Fusion");
        // Holding this call stops the restore halfway, so the preferences are read as the restore
        // itself left them. The start panel is awaited only after the release.
        player.network.hold("getUserProfil");
        player.tap("btn_startsync");
        for (const char* step :
             {"StoryMissionen_STEP_1", "StoryMissionen_STEP_2", "MainScreen_STEP", "Tavrinel3D_STEP"}) {
            EXPECT_EQ(player.preferences.get_int(step), 1) << step;
        }
        EXPECT_EQ(player.preferences.get_int("T_Homescreen"), 1);
        EXPECT_FALSE(player.preferences.has("T_Fusion"));
        EXPECT_EQ(player.preferences.get_int("Voice"), 2);
        player.network.release("getUserProfil");
        player.wait_for("StartPANEL");

        player.start_at("Settings");
        // The Facebook note tells of a linked account on opening; the Apple note only follows a link made
        // here.
        EXPECT_EQ(player.sees(provider.badge), provider.sign_in_button == nullptr) << provider.badge;
        player.tap("btn_link");
        offer_apple(player);
        // On a linked account the same button unlinks, and no sign-in dialog follows.
        player.tap(provider.link_button);
        EXPECT_FALSE(player.sees(provider.badge));
    }
}

TEST(Settings, TheApplePanelShowsWhatTheSignInIsDoing) {
    Player player;
    player.start_at("Settings");
    player.tap("btn_link");
    offer_apple(player);
    // Looks at the panel as it is now without waiting, so callers wait first where a state takes
    // time. A missing message counts as "". A missing button counts as not enabled, so `shown`
    // false goes with `enabled` false.
    const auto expect_state = [&](const std::string& message, bool shown, bool enabled) {
        EXPECT_EQ(player.find("LoadingMessage") ? player.text_of("LoadingMessage") : "", message);
        const Object button = player.find("btn_apple_sign_in");
        EXPECT_EQ(bool(button), shown) << message;
        EXPECT_EQ(button && button.get<Button>().enabled, enabled) << message;
    };

    // Without a stored identifier a quick login is tried; the stand-in has none to give.
    player.tap("BUTTON_APPLE");
    EXPECT_TRUE(player.sees("ApplePanel"));
    // Opening the panel alone must not send a link request.
    EXPECT_EQ(player.network.count("createAppleSync"), 0);
    player.tap("btn_apple_quick");
    expect_state("Attempting Quick Login", true, false);
    player.shot("apple-quick-login", 0.2f);
    player.wait(0.6f);
    expect_state("", true, true);

    // A closed sign-in offers it again; a completed one links, and the account panel stays where it was.
    player.tap("btn_apple_sign_in");
    // The path names the window, as the Apple panel behind it has a "btn_close" too.
    player.tap("SignIn/btn_close");
    expect_state("", true, true);
    player.tap("btn_apple_sign_in");
    sign_in(player, "purple moons");
    player.wait_for("cloudsynch_workinfo");
    EXPECT_FALSE(player.sees("ApplePanel"));
    EXPECT_TRUE(player.sees("LoginPanel"));
    const std::string apple_id = player.preferences.get_text("AppleUserId");
    EXPECT_EQ(apple_id.size(), 32);

    // Unlinking keeps the identifier, which the next panel checks before it links again without asking.
    player.tap("BUTTON_APPLE");
    player.wait_until("the unlink", [&] { return !player.sees("cloudsynch_workinfo"); });
    EXPECT_EQ(player.preferences.get_text("AppleUserId"), apple_id);
    player.tap("BUTTON_APPLE");
    player.tap("btn_apple_quick");
    expect_state("Checking Apple Credentials", true, false);
    player.shot("apple-checking", 0.2f);
    player.wait_for("cloudsynch_workinfo");
    // Two links, one by the sign-in and one by the quick login with the kept identifier, and a
    // single unlink between them.
    EXPECT_EQ(player.network.count("createAppleSync"), 2);
    EXPECT_EQ(player.network.count("unsyncApple"), 1);

    // An identifier that the service does not know is forgotten.
    player.tap("BUTTON_APPLE");
    player.wait_until("the unlink", [&] { return !player.sees("cloudsynch_workinfo"); });
    // Set only after the unlink, so that the next quick login is the one to check the unknown
    // identifier. It ends with the normal sign-in on offer and nothing stored.
    player.preferences.set_text("AppleUserId", "not-one-of-ours");
    player.tap("BUTTON_APPLE");
    player.tap("btn_apple_quick");
    player.wait(0.6f);
    expect_state("", true, true);
    EXPECT_FALSE(player.preferences.has("AppleUserId"));
    player.tap("ApplePanel/btn_close");
    EXPECT_FALSE(player.sees("ApplePanel"));

    // A device without the service says so and asks it nothing.
    player.start_at("Settings");
    player.tap("btn_link");
    offer_apple(player);
    // The panel is still closed here, so it is reached as a sibling of the login panel. The flag
    // is set before the panel opens and the quick login is tried.
    player.find("LoginPanel").parent()["ApplePanel"].get<client::AppleSignIn>().supported = false;
    player.tap("BUTTON_APPLE");
    player.tap("btn_apple_quick");
    expect_state("Unsupported platform", false, false);
    player.shot("apple-unsupported", 0.2f);
}

/// A link and an unlink take nothing of their replies: the account's links are what was linked here.
TEST(Settings, LinkingTakesNothingFromItsReplies) {
    Player player;
    player.start_at("Settings");
    const Held before = held();
    // Runs one action while the reply of its endpoint carries foreign user data, then returns what
    // is held afterwards so the caller can check the link itself. The count of 1 holds because
    // each endpoint is used in one step only.
    const auto step = [&](const char* endpoint, const std::function<void()>& act) {
        SCOPED_TRACE(endpoint);
        player.network.edit_reply(endpoint,
                                  [](protocol::RootObject& reply) { make_foreign(reply.data.userdata); });
        act();
        player.wait(0.3f);
        EXPECT_EQ(player.network.count(endpoint), 1);
        Held now = held(), expected = before;
        // Both link fields are copied from the present state, so the comparison lets them differ
        // and fails on a change to anything else.
        expected.at("facebook") = now.at("facebook");
        expected.at("apple") = now.at("apple");
        EXPECT_EQ(now, expected);
        return now;
    };
    const auto open_links = [&] {
        // A step may leave the panel open, so it is opened only where it is not in sight.
        if (!player.sees("LoginPanel")) {
            player.tap("btn_link");
        }
        offer_apple(player);
    };
    EXPECT_NE(step("createSync",
                   [&] {
                       open_links();
                       player.tap("btn_facebook");
                       sign_in(player, "purple moons");
                   })
                  .at("facebook"),
              foreign().at("facebook"));
    // Needs the link of the step before. The reply again names a foreign link, yet the field must
    // end up empty.
    EXPECT_EQ(step("unsync",
                   [&] {
                       open_links();
                       player.tap("btn_facebook");
                   })
                  .at("facebook"),
              "");
    EXPECT_NE(step("createAppleSync",
                   [&] {
                       open_links();
                       player.tap("BUTTON_APPLE");
                       player.tap("btn_apple_sign_in");
                       sign_in(player, "purple moons");
                   })
                  .at("apple"),
              foreign().at("apple"));
    EXPECT_EQ(step("unsyncApple",
                   [&] {
                       open_links();
                       player.tap("BUTTON_APPLE");
                   })
                  .at("apple"),
              "");
}
