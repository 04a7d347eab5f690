/*
 * Runs the settings page: loading fills the controls from the stored preferences, and saving
 * writes them back and reloads the game if the language changed. Linking and unlinking an account
 * run as routines that ask the server and change the user's data only once the reply is accepted.
 * The Facebook link polls the sign-in dialog for a profile, while the Apple link starts when its
 * panel calls the receiver set in on_start.
 */
#include "client/widgets/settings.h"

#include <algorithm>

#include "client/core/common/language_buttons.h"
#include "client/core/common/support_mail.h"
#include "platform/device.h"
#include "rules/skill_facts.h"
#include "support/crypto.h"

namespace client {

namespace {

constexpr int text_saved = 2303, text_tutorials_reset = 2304;

// The codes that change_language_setting takes; any other name leaves the choice as it was.
constexpr std::string_view languages[] = {"de", "en", "es", "it", "pt", "fr"};

/// Each is set to 0, which shows its tutorial again. The classic hub leaves the first visits of the card
/// screens "T_Player" and "T_Sell" as they are.
constexpr const char* tutorial_keys[] = {"T_Homescreen",
                                         "T_Fusion",
                                         "T_Arena",
                                         "T_Laden",
                                         "T_Story",
                                         "T_Battle",
                                         "T_Online",
                                         "T_Team",
                                         "T_Player",
                                         "T_Sell",
                                         "Tutorial_B_Pawns",
                                         "Tutorial_B_Rook",
                                         "Tutorial_B_Knight",
                                         "Tutorial_B_Bishops",
                                         "Tutorial_B_King",
                                         "Tutorial_B_Queen",
                                         "Tutorial_B_SKILLEINSATZ",
                                         "Tutorial_B_SKILLWAHL",
                                         "Tutorial_B_SCHACH_ENEMY",
                                         "Tutorial_B_SCHACH_PLAYER",
                                         "Tutorial_B_SCHACHMAT_PLAYER",
                                         "Tutorial_B_SCHACHMAT_ENEMY",
                                         "Tutorial_B_SCHACH_PLAYER_FREI",
                                         "Tutorial_B_SCHACH_ENEMY_FREI",
                                         "Tutorial_B_FIGUR_KILL_PLAYER",
                                         "Tutorial_B_FIGUR_KILL_ENEMY",
                                         "Tutorial_B_Bomb_PLAYER",
                                         "Tutorial_B_Bomb_ENEMY",
                                         "Tutorial_B_Bow_PLAYER",
                                         "Tutorial_B_Bow_ENEMY",
                                         "Tutorial_B_Punch_PLAYER",
                                         "Tutorial_B_Punch_ENEMY",
                                         "Tutorial_B_Poison_PLAYER",
                                         "Tutorial_B_Poison_ENEMY",
                                         "Tutorial_B_Energydrink_PLAYER",
                                         "Tutorial_B_Energydrink_ENEMY",
                                         "Tutorial_B_Heal_PLAYER",
                                         "Tutorial_B_Heal_ENEMY",
                                         "Tutorial_B_Motivation_PLAYER",
                                         "Tutorial_B_Motivation_ENEMY",
                                         "Tutorial_B_Shield_PLAYER",
                                         "Tutorial_B_Shield_ENEMY",
                                         "Tutorial_B_Energykill_ENEMY",
                                         "Tutorial_B_Energykill_PLAYER",
                                         "Tutorial_B_Thunderforce_PLAYER",
                                         "Tutorial_B_Thunderforce_ENEMY",
                                         "Tutorial_B_Statusheal_PLAYER",
                                         "Tutorial_B_Statusheal_ENEMY",
                                         "Tutorial_B_Downgrade_PLAYER",
                                         "Tutorial_B_Downgrade_ENEMY",
                                         "Tutorial_B_Groupprotect_PLAYER",
                                         "Tutorial_B_Groupprotect_ENEMY",
                                         "Tutorial_B_Fireblast_PLAYER",
                                         "Tutorial_B_Fireblast_ENEMY",
                                         "Tutorial_B_Poisonshots_PLAYER",
                                         "Tutorial_B_Poisonshots_ENEMY",
                                         "Tutorial_B_Jab_PLAYER",
                                         "Tutorial_B_Jab_ENEMY",
                                         "Tutorial_B_Cheer_PLAYER",
                                         "Tutorial_B_Cheer_ENEMY",
                                         "Tutorial_B_Bodyguard_PLAYER",
                                         "Tutorial_B_Bodyguard_ENEMY",
                                         "Tutorial_B_Leech_PLAYER",
                                         "Tutorial_B_Leech_ENEMY",
                                         "Tutorial_B_Recoil_PLAYER",
                                         "Tutorial_B_Recoil_ENEMY",
                                         "Tutorial_B_Intimidate_PLAYER",
                                         "Tutorial_B_Intimidate_ENEMY",
                                         "Tutorial_B_Rage_PLAYER",
                                         "Tutorial_B_Rage_ENEMY"};

// Compares a key piece by piece with prefix, skill and side, without building a string. For "Bow"
// and "_ENEMY" the length must be 11 + 3 + 6 = 20, which "Tutorial_B_Bow_ENEMY" has. The length is
// tested first, so that the pieces cover the key exactly and substr stays in range.
constexpr bool resets_first_time_key(std::string_view skill, std::string_view side) {
    constexpr std::string_view prefix = "Tutorial_B_";
    return std::ranges::any_of(tutorial_keys, [&](std::string_view key) {
        return key.size() == prefix.size() + skill.size() + side.size() && key.starts_with(prefix) &&
               key.substr(prefix.size(), skill.size()) == skill && key.ends_with(side);
    });
}

// Checked while compiling, so a skill added without both keys stops the build and cannot be missed
// by the reset.
static_assert(rules::lists_every_skill([](const rules::SkillFacts&, std::string_view skill) {
                  return resets_first_time_key(skill, "_PLAYER") && resets_first_time_key(skill, "_ENEMY");
              }),
              "a skill of rules::skill_facts lacks its first-time keys Tutorial_B_<Skill>_PLAYER and "
              "Tutorial_B_<Skill>_ENEMY in tutorial_keys, the list that the settings reset in settings.cpp");

} // namespace

// The receiver is set only where an Apple panel is wired. It holds a bare pointer to this page, so
// the page has to outlive any call of it.
void Settings::on_start() {
    if (apple) {
        apple->receiver = [this](const std::string& id) { start_sync_Aplle_VelmoraServer(id); };
    }
    load_Settings();
}

// Calling it again drops unsaved choices, since the sliders and the language are read from the
// store anew.
void Settings::load_Settings() {
    const platform::Preferences& stored = game().preferences;
    // Apple is not offered here, and its note only follows a link made on this page.
    BUTTON_APPLE.hide();
    cloudsynch_workinfo.hide();
    UserId.set_text("UID: " + user().id());
    version.set_text(game().device.app_version());
    // Shown only when both halves of the Facebook link are there, the email and the id.
    syncedInfo.set_active(!user().User_email.empty() && !user().User_fb.empty());
    // The fallback has to be set before the stored language is tried. If the store holds "",
    // change_language_setting returns early and "de" stays chosen; language_changed then compares
    // "de" with "", so the next save stores "de" and reloads the game.
    chosen_language_ = "de";
    mark_language_button(object(), "");
    change_language_setting(stored.get_text("Language"));
    VoiceSlider->set_value(static_cast<float>(stored.get_int("Voice")));
    MusicSlider->set_value(static_cast<float>(stored.get_int("Music")));
    AnimSlider->set_value(static_cast<float>(stored.get_int("Animation")));
}

void Settings::change_language_setting(std::string name) {
    if (std::ranges::find(languages, name) == std::end(languages)) {
        return;
    }
    chosen_language_ = std::move(name);
    mark_language_button(object(), chosen_language_);
}

void Settings::store_sliders() const {
    platform::Preferences& stored = game().preferences;
    // The casts cut off the fraction: a slider at 62.7 is stored as 62 and stands at 62 when the
    // page is loaded again.
    stored.set_int("Animation", static_cast<int>(AnimSlider->value));
    stored.set_int("Music", static_cast<int>(MusicSlider->value));
    stored.set_int("Voice", static_cast<int>(VoiceSlider->value));
    // The running music takes its volume here, without waiting for a reload.
    background_music().set_volume(music_volume());
}

bool Settings::language_changed() const {
    return chosen_language_ != game().preferences.get_text("Language");
}

// Both the preferences and the user get the language before the jump, so the loading scene starts
// with the new one. Once it is stored, language_changed answers false.
void Settings::change_language() const {
    game().preferences.set_text("Language", chosen_language_);
    user().User_language = chosen_language_;
    scenes().Jump_To_GameLoading();
}

// The sliders are stored first, so they are kept even when a new language leaves this page for the
// loading scene. The message appears only when the game stays here.
void Settings::save_Settings() {
    store_sliders();
    if (language_changed()) {
        change_language();
    } else {
        show_message(tr(text_saved));
    }
}

void Settings::resetTutorial() const {
    for (const char* key : tutorial_keys) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (!classic || (std::string_view(key) != "T_Player" && std::string_view(key) != "T_Sell")) {
            game().preferences.set_int(key, 0);
        }
    }
    show_message(tr(text_tutorials_reset));
}

void Settings::send_supportTicket() const {
    if (classic) {
        write_support_mail(support_desk_address, "Xarn Support", "SYSTEM: ANDROID");
    } else {
        write_support_mail(contact_address, "Xarn Support",
                           "PLEASE NOT DELETE THIS INFORMATION\r\nSYSTEM: ANDROID/IOS/PC");
    }
}

void Settings::downloadCompleteGame() const {
    // The flag is set before the jump, so it already stands when the loading scene runs.
    object().hide();
    user().CompleteDownloadGame = true;
    scenes().Jump_To_GameLoading();
}

// A stored Facebook id means that the account is linked, so the press unlinks it with the stored
// values and needs no sign-in. Otherwise the dialog opens and a routine waits for its result.
void Settings::sync_with_facebook() {
    if (!user().User_fb.empty()) {
        LoginPanel.hide();
        run(unsync(fill(ApiLinks::UnSync, {{"EMAIL", user().User_email}, {"FBID", user().User_fb}})));
        return;
    }
    sign_in->StartFacebookLogin();
    // A wait from an earlier press may still be looping. If it were not stopped, both would see
    // the same sign-in and each would send the link request.
    wait_.stop();
    wait_ = run(waitForFacebook());
}

Routine Settings::waitForFacebook() {
    // A cancelled login leaves the wait looking until the screen closes or the button is pressed again.
    while (!sign_in->loginstatus || !sign_in->Data()) {
        co_await wait_seconds(1);
    }
    const FaceBookData& profile = *sign_in->Data();
    // The request needs both values, so a profile that lacks either ends the routine before the
    // server is asked.
    if (profile.email.empty() || profile.id.empty()) {
        co_return;
    }
    // The link is built before the next wait, so the reference into the dialog's data is not used
    // after the routine has been suspended.
    const std::string link =
        fill(ApiLinks::CreateSync, {{"EMAIL", profile.email_hash()}, {"FBID", profile.id}});
    co_await sync_toFacebook(link);
}

Routine Settings::sync_toFacebook(std::string url) {
    const Reply reply = co_await ask_server(url);
    // The profile is asked for again because it may have gone while the server was answering. The
    // stored email is the hash, the same value that was sent, and unlinking sends it again.
    if (accept(reply, holding::none) && sign_in->Data()) {
        user().User_email = sign_in->Data()->email_hash();
        user().User_fb = sign_in->Data()->id;
        syncedInfo.show();
    }
    // The panel closes whether the link was accepted or refused.
    LoginPanel.hide();
}

Routine Settings::unsync(std::string url) {
    const Reply reply = co_await ask_server(url);
    if (accept(reply, holding::none)) {
        // Without this, a later waitForFacebook could take the old sign-in for a new one. A
        // refused request leaves the status and the stored link as they are.
        sign_in->loginstatus = false;
        user().User_email.clear();
        user().User_fb.clear();
        syncedInfo.hide();
    }
}

// Linking only opens the panel here; the request follows when the panel calls the receiver with an
// identifier. Unlinking sends the stored identifier at once.
void Settings::login_with_ios() {
    if (user().User_apple.empty()) {
        apple->start_login();
    } else {
        run(unsync_apple(fill(ApiLinks::UnSyncApple, {{"APPLE", user().User_apple}})));
    }
}

std::string Settings::fill_apple(const std::string& id) {
    return fill(ApiLinks::CreateSyncApple, {{"APPLE", id}});
}

// The strings are taken by value because the routine goes on after its caller has returned. The
// identifier travels beside the link so that exactly the one sent is stored on acceptance.
Routine Settings::sync_toApple(std::string url, std::string id) {
    const Reply reply = co_await ask_server(url);
    if (accept(reply, holding::none)) {
        user().User_apple = id;
        cloudsynch_workinfo.show();
    }
}

Routine Settings::unsync_apple(std::string url) {
    const Reply reply = co_await ask_server(url);
    if (accept(reply, holding::none)) {
        // An empty identifier is what login_with_ios reads as unlinked, so the next press starts a
        // new sign-in.
        user().User_apple.clear();
        cloudsynch_workinfo.hide();
    }
}

ENGINE_COMPONENT(Settings, MusicSlider, VoiceSlider, AnimSlider, UserId, version, LoginPanel, syncedInfo,
                 cloudsynch_workinfo, BUTTON_APPLE, sign_in, apple, classic, load_Settings, save_Settings,
                 change_language_setting, resetTutorial, show_gdpr, show_ad_info, send_supportTicket,
                 downloadCompleteGame, sync_with_facebook, login_with_ios);

} // namespace client
