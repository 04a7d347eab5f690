#include <algorithm>

#include "client/core/common/language_buttons.h"
#include "client/core/startup/first_scene.h"
#include "protocol/account_hash.h"

namespace client {

namespace {

constexpr int shortest_name = 5, longest_name = 25;

constexpr int text_too_short = 1130, text_too_long = 1131, text_terms = 1132, text_one_word = 1133;
constexpr int text_name_taken = 1134, text_no_account = 1135;
constexpr int refusal_name_taken = 3021, refusal_no_account = 3023;

/// A message of the form in the language chosen on it. A language that the form does not offer has no words:
/// the box then shows what it said last.
Object show_form_message(int text_id) {
    if (std::ranges::count(tables::languages, language()) > 0) {
        return show_message(tr(text_id));
    }
    const Object box = nearest_object(scripts(), "Overlays/Messagebox");
    return show_message(box["Text_info"].text());
}

/// The form has its own words for the refusal that it expects.
Object show_refusal(const Reply& reply, int expected, int text_id) {
    return reply->error.id == expected ? show_form_message(text_id) : show_message(reply.refusal());
}

} // namespace

void GameStart_Userdata::setlanguages(std::string language_id) {
    user().User_language = std::move(language_id);
    // A code that the form does not offer changes the choice and nothing on screen.
    if (std::ranges::count(tables::languages, language()) > 0) {
        mark_language_button(FormCreateUser, language());
        sibling<Common_LanguageSetter>().fill_labels();
    }
}

void GameStart_Userdata::open_form() {
    // The restore panel keeps the words it came with until the player picks a language.
    std::vector<std::pair<Object, std::string>> kept;
    for (const Object& label : SyncPlayer.find_tagged("TEXT")) {
        kept.emplace_back(label, label.text());
    }
    setlanguages("en");
    for (const auto& [label, text] : kept) {
        label.set_text(text);
    }
    FormCreateUser.show();
    InputField_PlayerName->focus();
}

void GameStart_Userdata::open_GDPR() const {
    game().open_page(in_own_language("/datenschutz/"));
    toogle_gdpr->set_on(true);
}

void GameStart_Userdata::open_TOS() const {
    game().open_page(in_own_language("/tos/"));
    toogle_tos->set_on(true);
}

int GameStart_Userdata::broken_rule() const {
    const std::string& name = InputField_PlayerName->value;
    if (name.find(' ') != name.npos) {
        return text_one_word;
    }
    if (!toogle_gdpr->on || !toogle_tos->on) {
        return text_terms;
    }
    const int length = support::utf16_length(name);
    return length > longest_name ? text_too_long : length < shortest_name ? text_too_short : 0;
}

Routine GameStart_Userdata::CreatePlayerAccount() {
    // Once the message is read, the name field takes the keys again, for the name to be mended.
    if (const int rule = broken_rule()) {
        const Object box = show_form_message(rule);
        co_await wait_until([&box] { return !box.shown(); });
        InputField_PlayerName->focus();
        co_return;
    }
    const std::string name = InputField_PlayerName->value;
    const std::string link =
        fill(ApiLinks::CreateUser,
             {{"USER_NAME", name}, {"HASH", protocol::account_hash(name, game().options.account_salt)}});
    const Reply reply = co_await ask_server(link);
    if (!reply.accepted()) {
        const Object box = show_refusal(reply, refusal_name_taken, text_name_taken);
        co_await wait_until([&box] { return !box.shown(); });
        InputField_PlayerName->focus();
        co_return;
    }
    // A new player meets every screen's lessons; "T_Sell" and "T_Player" stay absent, which reads as unseen.
    user().Tutorial_game_after_install = true;
    store_account(
        reply->userdata.user_id, reply->userdata.user_key, 3,
        {"T_Homescreen", "T_Fusion", "T_Arena", "T_Laden", "T_Story", "T_Battle", "T_Online", "T_Team"}, 0);
}

Routine GameStart_Userdata::check_Facebook_Account() {
    const std::optional<FaceBookData> profile = co_await Login_pannel->FacebookLogin();
    if (profile) {
        const std::string link =
            fill(ApiLinks::CheckSync, {{"EMAIL", profile->email_hash()}, {"FBID", profile->id}});
        co_await find_account(link);
    }
}

Routine GameStart_Userdata::check_AppleAccount() {
    const std::optional<std::string> apple_id = co_await Login_pannel->SignInWithApple();
    if (apple_id) {
        const std::string link = fill(ApiLinks::CheckSyncApple, {{"APPLE", *apple_id}});
        co_await find_account(link);
    }
}

Routine GameStart_Userdata::find_account(std::string link) {
    const Reply reply = co_await ask_server(link);
    if (!reply.accepted()) {
        show_refusal(reply, refusal_no_account, text_no_account);
        co_return;
    }
    syncID = reply->userdata.user_id;
    syncKey = reply->userdata.user_key;
    SyncPlayer["to_user"].set_text(decoded(reply->userdata.user_nickname));
    SyncPlayer["to_user_lvl"].set_text(fmt::format("Level: {}", reply->userdata.user_lvl));
    SyncPlayer.show();
}

void GameStart_Userdata::start_sync() {
    SyncPlayer.hide();
    // A returning player has seen the first steps; the lessons of the screens keep what this device knew.
    store_account(syncID, syncKey, 2,
                  {"StoryMissionen_STEP_1", "StoryMissionen_STEP_2", "MainScreen_STEP", "Tavrinel3D_STEP"},
                  1);
}

void GameStart_Userdata::close_sync() {
    SyncPlayer.hide();
    syncID.clear();
    syncKey.clear();
}

void GameStart_Userdata::store_account(const std::string& user_id, const std::string& key, int voice,
                                       std::initializer_list<const char*> flags, int flag_value) const {
    platform::Preferences& stored = game().preferences;
    stored.set_text("GameID", user_id);
    stored.set_text("ApiKey", key);
    stored.set_int("Music", 7);
    stored.set_int("Voice", voice);
    stored.set_text("Language", language());
    stored.set_int("Animation", 0);
    for (const char* flag : flags) {
        stored.set_int(flag, flag_value);
    }
    scenes().Jump_To_GameLoading();
}

} // namespace client
