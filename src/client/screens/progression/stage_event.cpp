/*
 * Shows the state of the stage event and leads into its battle while tries remain. On start it
 * draws the ufo and runs show_status, whose accepted reply fills the texts, the slider and the try
 * count that both can_fight and start_eventbattle read. Until then the count is 0, so no battle
 * starts.
 */
#include "client/screens/progression/event_screen.h"
#include "client/widgets/ufo.h"
#include "rules/events.h"

namespace client {

namespace {

constexpr int text_tries = 1921;

/// The stage event: as far as a few tries a day will carry.
class Event_Handler : public EventScreen {
public:
    /// The battle is marked as the event's before the tries are counted; without one the scene stays.
    void start_eventbattle() const {
        battle_load().save_EventDetails();
        if (user_event_trys_ > 0) {
            scenes().Jump_To_Battle_Scene();
        }
    }

    Object HomescreenUfo, planet, userEventPoints, userTrys, stageInfo, stageVal, bottonPanel;
    Ref<Slider> userSliderTrys;

private:
    void on_start() override {
        draw_own_ufo(HomescreenUfo);
        run(show_status());
    }

    bool can_fight() const override { return user_event_trys_ > 0; }

    // A refused reply ends the routine early: bottonPanel is not shown from here, the timer is not
    // started and the tries stay as they were.
    Routine show_status() {
        const Reply reply = co_await getStatus(ApiLinks::GetEventStatus);
        if (!reply.accepted()) {
            co_return;
        }
        const protocol::EventData& event = reply->eventdata;
        show_tries(event.event_try, event.event_max_try);
        userEventPoints.set_text(event.event_points);
        stageInfo.set_text(event.event_stage);
        // Rounds to two decimals by way of whole hundredths: a multiplier of 1.2345 becomes 123,
        // then 1.23.
        stageVal.set_text(
            fmt::format("x {}", std::nearbyint(rules::stage_multiplier(event.event_stage) * 100) / 100));
        planet.set_picture(bundles().Load_Planet(event.event_planet));
        bottonPanel.show();
        // Started with run rather than awaited, so show_status ends here while the timer goes on.
        run(DashbordTimer(event.event_end));
    }

    void show_tries(int left, int most) {
        user_event_trys_ = left;
        const std::string text = support::replace_all(tr(text_tries), "(x)", std::to_string(left));
        userTrys.set_text(support::replace_all(text, "(y)", std::to_string(most)));
        userSliderTrys->set_max(most);
        userSliderTrys->set_value(left);
    }

    int user_event_trys_ = 0;
};

ENGINE_COMPONENT(Event_Handler, eventHighscore, event_end, btn_Fight, HomescreenUfo, planet, userEventPoints,
                 userTrys, stageInfo, stageVal, bottonPanel, userSliderTrys, start_eventbattle,
                 show_eventHighscore, hide_EventHighscore, show_event_info);

} // namespace

} // namespace client
