#include "client/battle/presentation/effect_catalogue.h"
#include "client/core/net/file_downloader.h"
#include "client/screens/progression/event_screen.h"
#include "client/widgets/ufo.h"
#include "rules/events.h"

namespace client {

namespace {

constexpr float attack_time = 0.8f;

/// The runtime bundle's click, or the built-in one before the first download.
Sound click_sound() {
    const Sound click = bundles().LoadAssetBundle("runtime_assets").sound("clicksound.wav");
    return click ? click : world().assets.sound("pop");
}

/// The move that leads to each of a map's three places.
const std::map<std::string, const char*> move_to_place{
    {"left", "Start"}, {"middle", "Left-Middle"}, {"right", "Middle-Right"}};

/// The background of the map before one named like "Relay_Map_3_Sky": the same name with the map's number
/// one lower. Nothing for a name without a map number in its third part.
std::optional<std::string> map_before(const std::string& background) {
    const std::vector<std::string> parts = support::split(background, '_');
    const std::optional<int> map = map_number(background);
    if (!map || parts.size() < 4) {
        return std::nullopt;
    }
    return fmt::format("{}_{}_{}_{}", parts[0], parts[1], *map - 1, parts[3]);
}

/// The relay event: the player's card travels from opponent to opponent, three on each planet.
class Event_Staffel_Handler : public EventScreen {
public:
    Routine start_EventStafelBattle() {
        battle_load().save_EventStaffelDetails();
        if (!can_fight()) {
            co_return;
        }
        opponent_waits_ = false;
        turning_idle_.stop();
        animate(player_from, bundles().LoadRuntimeAnimatorController_Att(user().Player_profil));
        co_await wait_seconds(attack_time);
        explode_at_opponent();
        play_sound(click_sound());
        player_from.hide();
        player_to.hide();
        scenes().Jump_To_Battle_Scene();
    }

    /// The flight to the next planet has begun, and will take that long.
    void set_backgroundImage_Map(float length) { run(ChangeBackground(length)); }
    /// The same for the walk to the next opponent.
    void set_idleAnimation_Player(float length) {
        if (opponent_waits_) {
            turning_idle_ = run(ChangeAnimaiton(length));
        }
    }

    Object animationCanvas, background_image, planet_from, planet_to, user_ufo, player_from, player_to;
    Object user_eventpoints, user_eventstage, needed_Energy, bottomPanel, winConfetti, winUfo, Panel_loading;
    /// The last blow thrown.
    Object explosion;

private:
    void on_start() override { run(getEventStaffelStatus()); }

    bool can_fight() const override { return opponent_waits_ && user().Battery >= rules::relay_energy; }

    Routine getEventStaffelStatus() {
        const Reply reply = co_await getStatus(ApiLinks::GetEventStaffelStatus);
        if (!reply.accepted()) {
            co_return;
        }
        const protocol::EventData& event = reply->eventdata;
        const bool finished = event.event_stage == rules::relay_finish;
        // Nothing of the status shows before both cards are on the device.
        const int opponent = card_named(event.event_player).value_or(0);
        if (!finished && !co_await checkAssetBundles(opponent)) {
            show_message(download_failure_text());
            co_return;
        }
        background_image.set_picture(bundles().Load_Planet(event.event_background));
        user_eventpoints.set_text(event.event_points);
        user_eventstage.set_text(event.event_stage);
        run(DashbordTimer(event.event_end));
        if (finished) {
            set_end_Window();
        } else {
            set_out(event, opponent);
        }
    }

    Task<bool> checkAssetBundles(int opponent) {
        bool ready = content().cards.contains(opponent);
        const std::array needed{user().Player_profil, opponent};
        Panel_loading.show();
        for (const int card_id : needed) {
            if (ready) {
                ready = co_await downloader().download_Player(card_id);
            }
        }
        Panel_loading.hide();
        co_return ready;
    }

    /// A place that the map does not have sets no move going.
    void set_out(const protocol::EventData& event, int opponent) {
        const std::string& place = event.event_background_position;
        const auto move = move_to_place.find(place);
        animate(player_from, bundles().LoadRuntimeAnimatorController_Walk(user().Player_profil));
        animate(player_to, bundles().LoadRuntimeAnimatorController(opponent));
        if (move != move_to_place.end()) {
            player_to.parent().move_to(Vec2(animationCanvas["place_" + move->first].position()));
        }
        needed_Energy.set_text(fmt::format("- {}", rules::relay_energy));
        bottomPanel.show();
        opponent_waits_ = true;

        if (place == "left") {
            new_stage_ = bundles().Load_Planet(event.event_background);
        }
        if (place == "left" && event.event_stage != 1) {
            leave_map(event.event_background);
        } else if (move != move_to_place.end()) {
            animationCanvas.trigger(move->second);
        }
    }

    /// Begins on the map before, from where the UFO carries the player over.
    void leave_map(const std::string& background) {
        const std::optional<std::string> before = map_before(background);
        const std::vector<std::string> parts = support::split(background, '_');
        if (before) {
            background_image.set_picture(bundles().Load_Planet(*before));
            planet_from.set_picture(arena_planet(*map_number(background) - 1));
            planet_to.set_picture(bundles().Load_Planet("Arena_Planet_" + parts[2]));
        }
        draw_own_ufo(user_ufo);
        animationCanvas.trigger("Right-Next");
    }

    Routine ChangeBackground(float length) {
        co_await wait_seconds(length / 2);
        background_image.set_picture(new_stage_);
        animationCanvas.trigger("NEXT");
    }

    Routine ChangeAnimaiton(float length) {
        co_await wait_seconds(length);
        animate(player_from, bundles().LoadRuntimeAnimatorController(user().Player_profil));
    }

    void set_end_Window() const {
        draw_own_ufo(winUfo);
        winUfo.show();
        winConfetti.show();
        animationCanvas.hide();
    }

    /// One of the explosions bundle's blows, picked at random. Without that bundle, or with one that cannot be
    /// read until the loader has fetched it again, the fight goes on without.
    void explode_at_opponent() {
        if (!bundles().LoadAssetBundle("asset_explosions")) {
            return;
        }
        const std::string blow = random_blast_name();
        if (const Template made = bundles().LoadExplosions(blow)) {
            const Vec3 at = player_to.position();
            explosion = made.instantiate(player_to.parent().parent(), {at.x, at.y, -150});
        }
    }

    static void animate(const Object& figure, const Controller& motion) {
        figure.get<Animator>().play(motion);
    }

    Picture new_stage_;
    Running turning_idle_;
    bool opponent_waits_ = false;
};

class StaffelEventChangeBackground : public StateHook {
    void on_enter(float length) override {
        scripts().get<Event_Staffel_Handler>().set_backgroundImage_Map(length);
    }
};

class StaffelEventChangeAnimation : public StateHook {
    void on_enter(float length) override {
        scripts().get<Event_Staffel_Handler>().set_idleAnimation_Player(length);
    }
};

ENGINE_COMPONENT(Event_Staffel_Handler, eventHighscore, event_end, btn_Fight, animationCanvas,
                 background_image, planet_from, planet_to, user_ufo, player_from, player_to, user_eventpoints,
                 user_eventstage, needed_Energy, bottomPanel, winConfetti, winUfo, Panel_loading,
                 start_EventStafelBattle, show_eventHighscore, hide_EventHighscore, show_event_info);
ENGINE_COMPONENT(StaffelEventChangeBackground);
ENGINE_COMPONENT(StaffelEventChangeAnimation);

} // namespace

} // namespace client
