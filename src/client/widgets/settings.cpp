#include "client/widgets/settings.h"

#include "client/core/common/language_buttons.h"
#include "client/core/common/support_mail.h"
#include "platform/device.h"

namespace client {

namespace {

constexpr int text_saved = 2303, text_tutorials_reset = 2304;

constexpr const char* screen_tutorials[] = {"T_Homescreen", "T_Fusion", "T_Arena", "T_Laden",  "T_Story",
                                            "T_Battle",     "T_Online", "T_Team",  "T_Player", "T_Sell"};

} // namespace

void Settings::load_Settings() {
    const platform::Preferences& stored = game().preferences;
    UserId.set_text("UID: " + user().id());
    version.set_text(game().device.app_version());
    MusicSlider->set_value(music_volume() * 10);
    VoiceSlider->set_value(voice_volume() * 10);
    AnimSlider->set_value(static_cast<float>(stored.get_int("Animation")));
    change_language_setting(language());
    show_links();
}

void Settings::change_language_setting(std::string name) {
    chosen_language_ = std::move(name);
    mark_language_button(object(), chosen_language_);
}

void Settings::save_Settings() {
    platform::Preferences& stored = game().preferences;
    stored.set_int("Animation", static_cast<int>(AnimSlider->value));
    stored.set_int("Music", static_cast<int>(MusicSlider->value));
    stored.set_int("Voice", static_cast<int>(VoiceSlider->value));
    background_music().set_volume(music_volume());
    if (chosen_language_ == language()) {
        show_message(tr(text_saved));
        return;
    }
    stored.set_text("Language", chosen_language_);
    user().User_language = chosen_language_;
    scenes().Jump_To_GameLoading();
}

void Settings::resetTutorial() const {
    for (const char* flag : screen_tutorials) {
        game().preferences.set_int(flag, 0);
    }
    for (const auto& [sequence, pages] : content().tutorial.battle_sequences) {
        game().preferences.remove("Tutorial_B_" + sequence);
    }
    show_message(tr(text_tutorials_reset));
}

void Settings::send_supportTicket() const {
    write_support_mail("Xarn Support", "PLEASE NOT DELETE THIS INFORMATION\r\nSYSTEM: ANDROID/IOS/PC");
}

void Settings::downloadCompleteGame() const {
    user().CompleteDownloadGame = true;
    scenes().Jump_To_GameLoading();
}

Routine Settings::sync_with_facebook() {
    std::string link = fill(ApiLinks::UnSync, {{"EMAIL", user().User_email}, {"FBID", user().User_fb}});
    if (user().User_fb.empty()) {
        const std::optional<FaceBookData> profile = co_await sign_in->FacebookLogin();
        if (!profile) {
            co_return;
        }
        link = fill(ApiLinks::CreateSync, {{"EMAIL", profile->email_hash()}, {"FBID", profile->id}});
    }
    co_await change_link(link);
}

Routine Settings::login_with_ios() {
    std::string link = fill(ApiLinks::UnSyncApple, {{"APPLE", user().User_apple}});
    if (user().User_apple.empty()) {
        const std::optional<std::string> apple_id = co_await sign_in->SignInWithApple();
        if (!apple_id) {
            co_return;
        }
        link = fill(ApiLinks::CreateSyncApple, {{"APPLE", *apple_id}});
    }
    co_await change_link(link);
}

Routine Settings::change_link(std::string link) {
    const Reply reply = co_await ask_server(link);
    accept(reply);
    LoginPanel.hide();
    show_links();
}

void Settings::show_links() const {
    syncedInfo.set_active(!user().User_fb.empty());
    cloudsynch_workinfo.set_active(!user().User_apple.empty());
}

ENGINE_COMPONENT(Settings, MusicSlider, VoiceSlider, AnimSlider, UserId, version, LoginPanel, syncedInfo,
                 cloudsynch_workinfo, sign_in, load_Settings, save_Settings, change_language_setting,
                 resetTutorial, show_gdpr, show_ad_info, send_supportTicket, downloadCompleteGame,
                 sync_with_facebook, login_with_ios);

} // namespace client
