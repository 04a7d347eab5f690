#pragma once

#include "client/core/common/sign_in.h"
#include "client/core/screen.h"

namespace client {

/// The settings page: volumes, animation mode, language, tutorials, pages and account links. Nothing is
/// stored before the save.
class Settings : public Component {
public:
    void load_Settings();
    /// A new language reloads the game.
    void save_Settings();
    void change_language_setting(std::string name);

    void resetTutorial() const;
    void show_gdpr() const { game().open_page(in_own_language("/datenschutz/")); }
    void show_ad_info() const { game().open_page(in_own_language("/tos/")); }
    void send_supportTicket() const;
    void downloadCompleteGame() const;

    /// Each links the account, or unlinks it when it is linked.
    void sync_with_facebook();
    void login_with_ios();
    /// The Apple panel hands over the identifier of a sign-in.
    void start_sync_Aplle_VelmoraServer(const std::string& id) { run(sync_toApple(fill_apple(id), id)); }

    // The classic hub's window stores the sliders, sends its own choice and only then takes the language step.
    void store_sliders() const;
    /// Whether the chosen language differs from the stored one.
    bool language_changed() const;
    void change_language() const;

    Ref<Slider> MusicSlider, VoiceSlider, AnimSlider;
    Object UserId, version, LoginPanel, syncedInfo, cloudsynch_workinfo, BUTTON_APPLE;
    Ref<SignInDialog> sign_in;
    Ref<AppleSignIn> apple;
    /// In the classic hub's window: the tutorials of the card screens stay, and the mail goes to the desk.
    bool classic = false;

private:
    void on_start() override;

    Routine waitForFacebook();
    Routine sync_toFacebook(std::string url);
    Routine unsync(std::string url);
    Routine sync_toApple(std::string url, std::string id);
    Routine unsync_apple(std::string url);
    static std::string fill_apple(const std::string& id);

    std::string chosen_language_;
    Running wait_;
};

} // namespace client
