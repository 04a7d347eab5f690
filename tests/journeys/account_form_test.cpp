#include <gmock/gmock.h>

#include "client/core/startup/first_scene.h"
#include "journeys/harness/player.h"
#include "support/crypto.h"

using namespace journey;

namespace {

/// A caption of the restore panel, which stays hidden until an account is found.
std::string restore_caption(const std::string& name) {
    for (const Object& root : world().roots()) {
        if (const Object panel = root.find("SyncPlayer")) {
            return panel[name].text();
        }
    }
    return "no restore panel";
}

} // namespace

/// Half an account is no account: the form opens, in English, while the restore panel keeps the words that
/// the scene gave it in the stored language until a language button is pressed.
TEST(AccountForm, OpensInEnglishAndChangesTheRestorePanelOnlyWithALanguageButton) {
    Player player;
    player.preferences.set_text("Language", "de");
    player.preferences.set_text("GameID", "17");
    player.launch();
    EXPECT_EQ(player.text_of("1114_create_an_account"), "Create an account");
    EXPECT_EQ(restore_caption("1119_old"), "ALT");
    EXPECT_EQ(restore_caption("1122_confirm"), "Bestätigen");

    player.tap("btn_Italienisch");
    EXPECT_EQ(player.text_of("1114_create_an_account"), "Crea un account");
    EXPECT_EQ(restore_caption("1119_old"), "VECCHIA");
    EXPECT_EQ(restore_caption("1122_confirm"), "Confirme");
    player.tap("btn_Englisch");
    EXPECT_EQ(restore_caption("1120_new"), "NEW");
}

/// A language that the form does not offer changes nothing on screen, and has no words for the form's
/// complaints: the message box says again what it said last.
TEST(AccountForm, ALanguageItDoesNotOfferLeavesTheWordsAsTheyWere) {
    Player player;
    player.launch();
    player.type("InputField_PlayerName", "Bob");
    player.tap("btn_create");
    const std::string terms = player.text_of("Messagebox/Text_info");
    EXPECT_THAT(terms, ::testing::HasSubstr("accept"));
    player.tap("Messagebox/btn_ok");

    scripts().get<client::GameStart_Userdata>().setlanguages("nl");
    EXPECT_EQ(player.text_of("1114_create_an_account"), "Create an account");
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    player.tap("btn_create");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), terms);
}

/// A name is as long as its 16-bit units, and it travels as one segment of its UTF-8 bytes, hashed as it was
/// typed.
TEST(AccountForm, CountsSixteenBitUnitsAndHashesTheNameAsTyped) {
    {
        Player player;
        player.launch();
        player.tap("Toggle_gdpr");
        player.tap("Toggle_tos");
        player.type("InputField_PlayerName", "😀😀");
        player.tap("btn_create");
        EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(1130));
        EXPECT_EQ(player.network.count("createPlayer"), 0);
    }
    // Three letters of two units each are long enough.
    Player player;
    player.launch();
    player.tap("Toggle_gdpr");
    player.tap("Toggle_tos");
    player.type("InputField_PlayerName", "😀😀😀");
    player.tap("btn_create");
    player.wait_for_scene("GameStart_Loading");
    ASSERT_EQ(player.network.count("createPlayer"), 1);
    const auto sent = std::ranges::find(player.requests(), "createPlayer", &TestNetwork::Sent::endpoint);
    const std::string hash = support::sha256_hex("😀😀😀" + player.options.account_salt);
    EXPECT_THAT(sent->request.url,
                ::testing::EndsWith("/createPlayer/%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80/" + hash));
}
