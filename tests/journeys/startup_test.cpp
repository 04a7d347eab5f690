/*
 * Plays the first start and the loader from the logo to the main screen, through a simulated
 * player whose server, network, device and data folder a test can alter. Replies are lost,
 * refused, spoiled or edited before the step that asks for them, since the change has to be in
 * place when the request goes out. The tests then tap through the panels and judge by the texts
 * shown, the number of requests sent and the files left in the data folder. Each test makes its
 * own player, so accounts, files and request counts do not carry over between tests.
 */
#include <gmock/gmock.h>

#include "client/core/startup/loader.h"
#include "journeys/harness/page_view.h"
#include "support/files.h"

using namespace journey;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

// Tries to create an account that is expected to fail, and returns the complaint. It closes the
// message box as well, so that the form is free for the next attempt. A creation that succeeds
// leads to the download question instead, and then there is no message to read.
std::string message_after_creating(Player& player, const std::string& name) {
    player.type("InputField_PlayerName", name);
    player.tap("btn_create");
    const std::string message = player.text_of("Messagebox/Text_info");
    player.tap("Messagebox/btn_ok");
    return message;
}

// Counts over everything the mixer has played so far, so after earlier taps a test has to compare
// with a count taken before.
long clicks(const Player& player) {
    return std::ranges::count_if(player.mixer.played, [](const std::string& sound) {
        return sound.find("clicksound") != std::string::npos;
    });
}

std::filesystem::path device_file(const Player& player, const std::string& path) {
    return player.folder.path() / "AssetData" / path;
}

} // namespace

// The first launch goes through language, form, consent and download; the second, with the same
// player, must find everything in place and send no further download request.
TEST(Startup, AFirstStartMakesAnAccountAndDownloadsAndASecondDownloadsNothing) {
    Player player;
    player.launch();
    player.shot("logo");
    player.tap("CompanyLogo");
    player.wait_for("CompanyLogoQuorvel", 1);
    player.tap("btn_Deutsch");
    EXPECT_EQ(player.text_of("1114_create_an_account"), "Account Erstellen");
    player.tap("btn_Englisch");
    player.type("InputField_PlayerName", "Zoë/Ünal");
    player.tap("btn_gdpr");
    EXPECT_THAT(shown_page(player), EndsWith("/datenschutz/#" + language()));
    close_page_view(player);
    player.tap("Toggle_tos");
    player.shot("form");
    player.tap("btn_create");

    player.wait_for("DownloadSize");
    player.shot("download-size");
    // Holds the downloads back so that the progress texts stay on screen long enough to be read.
    // They have to be released below, or the start panel never comes.
    player.network.hold("getUpdate");
    player.tap("btn_needed");
    player.shot("downloading", 0.9f);
    // Two percentages side by side read as a fault unless each says what it counts.
    EXPECT_EQ(player.text_of("1165_files"), "files");
    EXPECT_EQ(player.text_of("1166_current_file"), "current file");
    player.network.release("getUpdate");
    player.wait_for("StartPANEL");
    player.shot("start");
    // The name holds letters outside ASCII and a slash, and has to come back unchanged from the
    // server.
    EXPECT_EQ(user().Nickname, "Zoë/Ünal");
    EXPECT_TRUE(user().Tutorial_game_after_install);
    // The smaller download leaves the player assets out, so not even their folder exists.
    EXPECT_FALSE(std::filesystem::exists(device_file(player, "Player_Assets")));

    // The count covers the player's whole life, so the second launch is compared with this value
    // and not with zero.
    const int downloads = player.network.count("getUpdate");
    player.launch();
    player.wait_for("CompanyAppInfo");
    player.shot("notice");
    player.tap("StartPANEL");
    player.wait_for_scene("MainScreen");
    EXPECT_EQ(player.network.count("getUpdate"), downloads);
}

// When several rules are broken at once, the form names just one, the last in its order. Names
// that break more than one rule show which complaint wins.
TEST(Startup, TheFormNamesTheLastRuleThatIsBroken) {
    Player player;
    player.server.create_account("Taken");
    player.launch();
    // "Bob" is too short as well, but the missing consent is what the form names.
    EXPECT_THAT(message_after_creating(player, "Bob"), HasSubstr("accept"));
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    // Four letters are still too few. The third name has 27 characters and two words, and is told
    // about the words; "Taken" passes the form's own rules and fails only at the server.
    const std::pair<std::string, const char*> cases[] = {{"Bobo", "longer than 4"},
                                                         {std::string(26, 'x'), "less than 25"},
                                                         {std::string(25, 'x') + " y", "multiple words"},
                                                         {"Taken", "already taken"}};
    for (const auto& [name, complaint] : cases) {
        EXPECT_THAT(message_after_creating(player, name), HasSubstr(complaint));
        // The field keeps the name and takes the keys again without a tap.
        player.press_key(Key::backspace);
        // Proves two things at once: the message did not empty the field, and the key reached it
        // without a new tap. "Bobo" becomes "Bob".
        EXPECT_EQ(player.find("InputField_PlayerName").get<TextField>().value,
                  name.substr(0, name.size() - 1));
    }
    // Of all these attempts only "Taken" was sent; the form stopped the others itself.
    EXPECT_EQ(player.network.count("createPlayer"), 1);

    player.network.refuse("createPlayer");
    EXPECT_EQ(message_after_creating(player, "Freebird"), "Error");
}

TEST(Startup, TheFormSpeaksEveryLanguageAndTheTermsCountAsReadOnceOpened) {
    Player player;
    player.launch();
    // Portuguese comes last on purpose for what follows: the terms page and the saved preference
    // are both expected in it.
    const std::pair<const char*, const char*> languages[] = {{"btn_Spanisch", "Crear cuenta"},
                                                             {"btn_French", "Créer un compte"},
                                                             {"btn_Italienisch", "Crea un account"},
                                                             {"btn_Portugiesisch", "Criar conta"}};
    for (const auto& [button, heading] : languages) {
        player.tap(button);
        EXPECT_EQ(player.text_of("1114_create_an_account"), heading);
    }
    // Opening the terms is enough to accept them. Their toggle is never tapped here, yet the
    // creation below goes through.
    player.tap("btn_tos");
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#pt"));
    close_page_view(player);
    player.type("InputField_PlayerName", "Lusitana");
    player.tap("Toggle_gdpr");
    player.tap("btn_create");
    player.wait_for("DownloadSize");
    EXPECT_EQ(player.preferences.get_text("Language"), "pt");
    player.tap("DownloadSize/btn_stop");
    EXPECT_TRUE(player.device.quit_requested());
}

// The server has handled the first request when its reply is lost, so the retry asks for a name
// that is already there. It must lead on to the download and not end in the complaint about a
// taken name.
TEST(Startup, ALostCreationReplyStillEndsInOneAccount) {
    Player player;
    player.launch();
    player.type("InputField_PlayerName", "Patient");
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    player.network.lose_reply("createPlayer");
    player.tap("btn_create");
    player.tap("btn_retry");
    player.wait_for("DownloadSize");
}

TEST(Startup, WithoutNetworkOrServerItSaysSoInTheSystemsLanguageAndQuits) {
    Player player;
    // No language has been chosen yet, so the messages can only follow that of the device.
    player.device.language = "de";
    player.device.online = false;
    player.launch();
    EXPECT_EQ(player.text_of("txtHInweis"), "Internetverbindungsfehler");

    player.device.online = true;
    // Now the network is there but the server's first answer is not, which has to give a different
    // message from being offline.
    player.network.lose_reply("games");
    player.launch();
    EXPECT_THAT(player.text_of("txtHInweis"), HasSubstr("Unser Server"));
    player.shot("no-server");
    // Nobody taps anything; the game quits by itself within these seconds.
    player.wait(5);
    EXPECT_TRUE(player.device.quit_requested());
}

// One damaged file costs one download, while an unreadable list makes the loader treat everything
// as missing and ask what to fetch.
TEST(Loader, ADamagedBundleIsFetchedAgainAndSoIsEverythingAfterAnUnreadableList) {
    Player player;
    player.with_account();
    support::write_file(device_file(player, "Battle_Assets/xml_files.bundle"), "damaged");
    player.load();
    EXPECT_EQ(player.network.count("getUpdate"), 1);

    support::write_file(device_file(player, "AssetBundleVerions_Client.json"), "{ torn");
    // Too little space brings a warning, not a stop: after it is confirmed, the complete download
    // can still be chosen.
    player.device.storage_mb = 3;
    player.launch();
    EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_3"), "3 MB");
    player.shot("low-storage");
    player.tap("NoFreeSpace/btn_ok");
    player.tap("btn_complete");
    player.wait_for("StartPANEL");
}

TEST(Loader, ADownloadThatKeepsFailingEndsInAMessageAndSavesNothing) {
    Player player;
    player.with_account();
    const auto bundle = device_file(player, "Battle_Assets/chess_icons.bundle");
    std::filesystem::remove(bundle);
    // Flips a single bit and keeps the length, so the size alone cannot reveal the damage. All
    // three attempts are spoiled, which ends in the message; the fourth, after the tap, arrives
    // intact.
    player.network.spoil(
        "getUpdate", [](platform::HttpResponse& response) { response.body[99] ^= 1; }, 3);
    player.launch();
    player.wait_for("LoadError");
    player.shot("error");
    // A download that failed its check must leave no file behind, or the next start would find a
    // bundle that looks present.
    EXPECT_FALSE(std::filesystem::exists(bundle));
    player.tap("btn_again");
    player.wait_for("StartPANEL");
}

// The name would climb two folders up from where bundles are stored. The entry is passed over
// without a request, although it is marked as needed, and loading still finishes.
TEST(Loader, NamesFromTheServerCannotLeaveTheDataFolder) {
    Player player;
    player.network.edit_reply("checkUpdates", [](protocol::RootObject& root) {
        root.data.updatedata.Battle_Assets.push_back({.name = "../../escape", .size = 1, .need = true});
    });
    player.load();
    EXPECT_EQ(player.network.count("getUpdate"), 0);
}

/// A list entry whose path is not where its download is stored never counts as current: each pass fetches
/// it again, the passes end in the message, and nothing is written where the path points.
TEST(Loader, ABundleThatItsListPlacesElsewhereIsNeededOnEveryCheck) {
    // The paths are compared as written. One differs only in the case of its first folder, and
    // another takes a detour that leads to the very file in use, yet both count as wrong.
    for (const std::string pfad :
         {"AssetData/Battle_Assets/elsewhere.bundle", "AssetData/Player_Assets/chess_icons.bundle",
          "assetdata/Battle_Assets/chess_icons.bundle",
          "AssetData/Battle_Assets/../Battle_Assets/chess_icons.bundle", ""}) {
        SCOPED_TRACE(pfad);
        // Made anew for every path, so that the three requests and the stray files looked for
        // below belong to this path alone.
        Player player;
        player.with_account();
        player.network.edit_reply("checkUpdates", [&](protocol::RootObject& root) {
            for (protocol::BattleAsset& bundle : root.data.updatedata.Battle_Assets) {
                if (bundle.name == "chess_icons") {
                    bundle.pfad = pfad;
                }
            }
        });
        player.launch();
        player.wait_for("LoadError");
        EXPECT_EQ(player.network.count("getUpdate"), 3);
        // The bundle stays in its proper place, even though its entry in the list pointed
        // elsewhere.
        EXPECT_TRUE(std::filesystem::exists(device_file(player, "Battle_Assets/chess_icons.bundle")));
        EXPECT_FALSE(std::filesystem::exists(device_file(player, "Battle_Assets/elsewhere.bundle")));
        EXPECT_FALSE(std::filesystem::exists(device_file(player, "Player_Assets/chess_icons.bundle")));
    }
}

// Tells apart two failures in one launch: a missing update list is tolerated, while a refused
// profile stops the loader with a choice to retry or quit.
TEST(Loader, WithoutTheServersListItGoesOnAndARefusedProfileOffersARetry) {
    Player player;
    player.with_account();
    player.network.lose_reply("checkUpdates");
    player.network.refuse("getUserProfil");
    player.launch();
    player.wait_for("LoadError");
    EXPECT_TRUE(player.sees("serverErrorInfo"));
    player.tap("btn_again");
    player.wait_for("StartPANEL");

    player.network.refuse("getUserProfil");
    player.launch();
    player.tap("LoadError/btn_stop");
    EXPECT_TRUE(player.device.quit_requested());
}

TEST(Loader, WithoutACleanListItPlaysWithWhatItHasAndItsMusicEndsWithTheTap) {
    Player player;
    player.with_account();
    // With neither a list on the device nor the clean one from the server there is nothing to
    // compare, so the loader asks for no updates and starts with the files it has.
    std::filesystem::remove(device_file(player, "AssetBundleVerions_Client.json"));
    player.network.lose_reply("getCleanUpdateJson");
    player.launch();
    // The notice reads the same in every language.
    EXPECT_THAT(player.text_of("LoadingPanel/Text"), ::testing::StartsWith("Loading"));
    player.wait_for("StartPANEL");
    EXPECT_EQ(player.network.count("checkUpdates"), 0);
    EXPECT_EQ(player.network.count("getUpdate"), 0);
    // Buttons are silent until the profile has been loaded; the start tap clicks once of its own.
    EXPECT_EQ(clicks(player), 0);
    player.tap("StartPANEL");
    EXPECT_EQ(clicks(player), 1);
    EXPECT_FALSE(background_music().playing());
    player.wait_for_scene("MainScreen");
    // One more frame after the scene has changed, so that the main screen can start its own music.
    player.frame();
    EXPECT_TRUE(background_music().playing());

    // Now with the clean list, and its downloads.
    player.launch();
    player.tap("btn_needed");
    player.wait_for("StartPANEL");
    // Taken after the download tap, so that only the click of the start tap is counted.
    const long before = clicks(player);
    player.tap("StartPANEL");
    EXPECT_EQ(clicks(player), before + 1);
}

TEST(Loader, EveryLessonHasItsPictureAndSizesReadWell) {
    Player player;
    player.load();
    const Object sheet = Object::create("sheet");
    // Lays the twelve pictures out in four columns and three rows. For i = 5 that is column 1, row
    // 1, at x = 480 - 720 = -240 and y = 360 - 360 = 0; the division has to come before the
    // multiplication, or the rows would not line up.
    for (int i = 0; i < 12; ++i) {
        const Template lesson = world().assets.prefab(fmt::format("LoadingScreens/Tutorial_{}", i + 1));
        lesson.instantiate(sheet, {i % 4 * 480 - 720, 360 - i / 4 * 360, 0}).set_scale(Vec3(0.62f));
    }
    player.shot("lessons");
    // Units change at 1024: 1023 is still told in bytes, 1536 is one and a half KB, and a whole
    // number such as 20 MB gets no decimal.
    EXPECT_EQ(format_size(1023), "1023 B");
    EXPECT_EQ(format_size(1536), "1.5 KB");
    EXPECT_EQ(format_size(20 << 20), "20 MB");
}

TEST(Loader, InTheRunThatMadeTheAccountEachTapOnTheStartPanelLeadsIntoTheFirstBattle) {
    Player player;
    player.load();
    // Set by hand, since the loader was not brought here by creating an account in this run.
    user().Tutorial_game_after_install = true;
    // Twice, because the flag must outlive the first battle: when the loader comes back in the
    // same run, the tap has to lead to mission 101 again and not to the main screen.
    for (int pass = 0; pass < 2; ++pass) {
        player.tap("StartPANEL");
        player.wait_for_scene("Tavrinel3D");
        EXPECT_EQ(battle_load().mission, 101) << pass;
        EXPECT_TRUE(user().Tutorial_game_after_install);
        // As a new day on the server brings the loader back.
        world().load_scene("GameStart_Loading");
        player.wait_for("StartPANEL");
    }
}
