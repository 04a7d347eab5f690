#include "client/widgets/hub/hangar.h"
#include "client/widgets/settings.h"

namespace client {

namespace {

/// The classic hub's settings window: the settings page and the hangar behind three tabs, saved together.
class SettingsHandler : public Component {
public:
    /// Opens the window on a tab, with the stored values on all three.
    void load_Settings(const std::string& window) const {
        settings->load_Settings();
        hangar().openPanel();
        setPanelWindow(window);
    }

    /// `window` is "settings", "player" or "ufo".
    void setPanelWindow(const std::string& window) const {
        settings->object().set_active(window == "settings");
        titel_settings["Focus"].set_active(window == "settings");
        panel_hangar.set_active(window != "settings");
        hangar().setPanelWindow(window);
    }

    /// Stores the sliders, sends a changed choice and takes the language step; the window closes whatever the
    /// server says. A new language waits for the choice's reply, since the reload asks the server too.
    Routine save_Settings() {
        settings->store_sliders();
        const Running choice = run(hangar().send_choice());
        SettingsWindow.hide();
        if (settings->language_changed()) {
            co_await choice;
            settings->change_language();
        } else {
            settings->save_Settings();
        }
    }

    Ref<Settings> settings;
    Object SettingsWindow, titel_settings, panel_hangar;

private:
    MainScreen_UfoPlayer& hangar() const { return sibling<MainScreen_UfoPlayer>(); }
};

ENGINE_COMPONENT(SettingsHandler, settings, SettingsWindow, titel_settings, panel_hangar, load_Settings,
                 setPanelWindow, save_Settings);

} // namespace

} // namespace client
