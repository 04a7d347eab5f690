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
    Routine sync_with_facebook();
    Routine login_with_ios();

    Ref<Slider> MusicSlider, VoiceSlider, AnimSlider;
    Object UserId, version, LoginPanel, syncedInfo, cloudsynch_workinfo;
    Ref<SignInDialog> sign_in;

private:
    void on_start() override { load_Settings(); }

    Routine change_link(std::string link);
    void show_links() const;

    std::string chosen_language_;
};

} // namespace client
