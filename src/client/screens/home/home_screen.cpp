#include "client/core/common/sign_in.h"
#include "client/screens/home/hub.h"

namespace client {

namespace {

/// The server names an event by the id of its text, and may also send a caption as it stands.
std::string caption_of(const std::string& name) {
    const std::optional<int> id = support::parse_int(name);
    return id ? tr(*id) : name;
}

/// The classic hub, to which the classic team screen leads. Its windows are those of the main hub.
class HomeScreen : public Hub {
public:
    /// The friends are those of the last friends reply of the sign-in.
    void open_friends() const {
        const bool linked = !user().User_fb.empty();
        const std::size_t friends = linked ? facebook->FriendsText.size() : 0;
        FriendsWindow["FB_status"].set_text(linked ? "active" : "Not active");
        FriendsWindow["FB_status"].set_color(linked ? Color{0, 1, 0} : Color{1, 0, 0});
        FriendsWindow["FB_count_friends"].set_text(fmt::format("{} Friends", friends));
        FriendsWindow.show();
    }

    void ask_friends() const {
        facebook->GetFriendsPlayingThisGame();
        open_friends();
    }

    void open_tutorial_website() const { game().open_page("/pages/tutorial/" + language()); }

    Object TutorialButton, planet_arena, img_current_arenastage, FriendsWindow;
    Ref<Slider> sliderBattery;
    Ref<SignInDialog> facebook;

private:
    void on_start() override {
        Hub::on_start();
        TutorialButton.set_active(user().Gametutorial);
        if (const protocol::OnlineEvents& event = user().OnlineEvent; event.online_event_running) {
            _EventStaffel["Icon"].set_picture(bundles().Load_ShopAsset(event.online_event_img));
            _EventStaffel["Text"].set_text(caption_of(event.online_event_name));
        }
        planet_arena.set_picture(bundles().Load_Planet(fmt::format("Arena_Planet_{}", user().ArenaRank)));
        img_current_arenastage.set_picture(
            bundles().Load_Planet(fmt::format("Arena_Banner_{}_Stage", user().ArenaRank)));
    }

    /// The status bar counts the energy up.
    void on_frame() override {
        sliderBattery->set_max(static_cast<float>(user().Max_battery));
        sliderBattery->set_value(static_cast<float>(user().Battery));
    }
};

/// The UFO's take-off. The button that starts it also changes the scene.
class HomeScreen_LeaveScene : public Component {
public:
    void Start_Homescreen_Leave() const {
        panel_top.get_or_add<Animator>().play(bundles().Load_UI_Annimations("img_ufo_board_top"));
        panel_bottom.get_or_add<Animator>().play(bundles().Load_UI_Annimations("img_ufo_board_bottom"));
        ufo.trigger("fly_right");
    }

    Object panel_top, panel_bottom, ufo;
};

ENGINE_COMPONENT(HomeScreen, _PremiumPass, _EventStep, _EventStaffel, _UserInfo, _Ufo, _UfoBonus, _ClanPlanet,
                 _mark_ad, _mark_fusion, _mark_news, _mark_task, _mark_present, _Lock_Arena, _Lock_Online,
                 TutorialButton, planet_arena, img_current_arenastage, FriendsWindow, sliderBattery, facebook,
                 reload_ufo_info, open_friends, ask_friends, open_tutorial_website);
ENGINE_COMPONENT(HomeScreen_LeaveScene, panel_top, panel_bottom, ufo, Start_Homescreen_Leave);

} // namespace

} // namespace client
