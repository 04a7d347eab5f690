/*
 * Asks the server for the arena status, shows rank, points and the next opponent, and starts the
 * fight. The screen first draws the rank already held in the user data; ArenaTarget then stores
 * the rank from the reply and awaits switch_planet if the upgrade flag is set. That routine
 * triggers an animation and polls a flag, which PlanetArenaBehaviour sets when its state is
 * entered. The opponent's portrait goes into the shared battle data as soon as the reply is shown,
 * and startArenaBattle adds its own details before it changes the scene.
 */
#include "client/screens/progression/event_screen.h"
#include "client/widgets/ad_manager.h"
#include "client/widgets/ufo.h"
#include "rules/events.h"

namespace client {

namespace {

constexpr int text_rank = 1907;
/// Seconds between two looks for the end of the planet switch.
constexpr float arrival_check_time = 0.3f;

/// The player's planet and the next opponent.
class Arena : public EventScreen {
public:
    /// With `ad` the bonus is on: at once under a premium pass, and otherwise after a video.
    void startArenaBattle(bool ad) {
        // With less than 1 energy neither the video nor the battle starts, so nobody watches a
        // video for a fight they cannot pay for.
        if (!can_fight()) {
            return;
        }
        // The video branch ends here without saving details or changing the scene. With a premium
        // pass the call falls through, and the bonus goes straight into the battle details.
        if (ad && !user().has_premium_pass()) {
            sibling<AdManager>().start_the_Ad();
            return;
        }
        battle_load().save_arenaDetails(ad);
        scenes().Jump_To_Battle_Scene();
    }

    Object HomescreenUfo, planet_arena, planet_arena_hud, img_Battledome, PlanetSwitch, PlanetTo;
    Object rank_number, rank_name, arenaPoints, icon_arenapoints, event_val;
    Object target_name, targetProfilpic, winValue, icon_target_arenapoints;
    Ref<Slider> arenaSlider;
    Ref<Button> btn_Fight_ad;
    // Shared with PlanetArenaBehaviour, which sets it; switch_planet clears it and then polls it.
    bool waitforAnimationFinnished = false;

private:
    void on_start() override {
        event_val.set_text(user().User_eventpoints);
        draw_own_ufo(HomescreenUfo);
        // The rank as it stood before this visit; a promotion comes with the opponent.
        show_planet(user().ArenaRank);
        if (user().has_premium_pass()) {
            btn_Fight_ad->object()["Icon"].set_picture(bundles().Load_ShopAsset("item_premium"));
        }
        // Comes after show_planet, because the reply overwrites the rank that show_planet reads.
        run(ArenaTarget());
    }

    // The base class gates btn_Fight in on_frame. Overriding on_frame here would switch that gate
    // off, so the second button is handled in the late frame.
    void on_late_frame() override { btn_Fight_ad->set_enabled(can_fight()); }

    // Asked by the base class for btn_Fight, by on_late_frame for btn_Fight_ad and by
    // startArenaBattle, so all three keep to the same limit.
    bool can_fight() const override { return user().User_arena_energy >= 1; }

    Routine ArenaTarget() {
        const Reply reply = co_await getStatus(ApiLinks::GetArenaTarget);
        // getStatus has already reported the refusal and opened the wall. The planet drawn in
        // on_start stays, and no countdown begins.
        if (!reply.accepted()) {
            co_return;
        }
        const protocol::Arenadata& arena = reply->arenadata;
        // Must be stored before switch_planet, which takes the new rank from the user data and not
        // from the reply.
        user().ArenaRank = arena.arena_rank;
        show_points(arena);
        show_opponent(arena);
        if (user().Arena_upgrade) {
            co_await switch_planet();
        }
        // With a promotion, the countdown begins only after the planet switch, since co_await
        // holds this routine until then.
        run(DashbordTimer(arena.arena_event_end));
    }

    /// The new planet flies in on the big planet's place; the dome itself only stands there from the next
    /// visit on.
    Routine switch_planet() {
        // The reply can arrive while the wall is still opening, and the flight would then begin
        // out of sight.
        co_await wait_until([&] { return sibling<Common_SceneSwitchWall>().is_open(); });
        const int rank = user().ArenaRank;
        const Picture planet = arena_planet(rank);
        planet_arena_hud.set_picture(planet);
        PlanetTo.set_picture(planet);
        PlanetSwitch.trigger("planetswitch");
        // An arrival left over from an earlier switch would otherwise end the wait at once.
        waitforAnimationFinnished = false;
        while (!waitforAnimationFinnished) {
            co_await wait_seconds(arrival_check_time);
        }
        planet_arena.set_picture(planet);
        show_rank(rank);
        // Cleared as the last step, so a switch that does not get this far leaves the promotion
        // marked as not yet shown.
        user().Arena_upgrade = false;
    }

    /// A rank that the arena table lacks has no name.
    void show_rank(int rank) const {
        const tables::ArenaStage* stage = content().arena.find(rank);
        rank_number.set_text(tr(text_rank, rank));
        rank_name.set_text(stage ? stage->world : "");
    }

    void show_planet(int rank) const {
        const Picture planet = arena_planet(rank);
        // All three images get the same planet. The lines below then make either planet_arena or
        // img_Battledome active, never both.
        for (const Object& image : {planet_arena, planet_arena_hud, img_Battledome["img_battledome"]}) {
            image.set_picture(planet);
        }
        planet_arena.set_active(rank != rules::dome_rank);
        img_Battledome.set_active(rank == rules::dome_rank);
        show_rank(rank);
    }

    void show_points(const protocol::Arenadata& arena) const {
        // The dome shows the bare points and no slider. On other ranks 30 points of 100 read
        // "30/100" and the slider shows the same two numbers.
        const bool dome = arena.arena_rank == rules::dome_rank;
        arenaPoints.set_text(dome ? std::to_string(arena.arena_points)
                                  : fmt::format("{}/{}", arena.arena_points, arena.arena_points_max));
        for (const Object& icon : {icon_arenapoints, icon_target_arenapoints}) {
            icon.set_picture(bundles().Load_ShopAsset(dome ? "icon_medalie" : "icon_tank"));
        }
        arenaSlider->object().set_active(!dome);
        arenaSlider->set_max(arena.arena_points_max);
        arenaSlider->set_value(arena.arena_points);
    }

    void show_opponent(const protocol::Arenadata& arena) const {
        // A profile text that is not a plainly written card number counts as 0: "12" gives
        // portrait 12, while "012" gives 0 and an empty picture. The 0 is also what the battle
        // data receives.
        const int portrait = card_named(arena.arena_target_profil).value_or(0);
        battle_load().arena_target_pic_id = portrait;
        target_name.set_text(decoded(arena.arena_target_name));
        targetProfilpic.set_picture(portrait == 0 ? Picture() : bundles().Load_Players_Front(portrait));
        winValue.set_text(fmt::format("+{}", arena.arena_points_win));
    }
};

/// Tells the arena that the new planet has arrived.
class PlanetArenaBehaviour : public StateHook {
    // The length of the state is not needed. switch_planet notices the flag at its next look, so
    // the big planet can change up to about 0.3 seconds after the arrival.
    void on_enter(float) override { scripts().get<Arena>().waitforAnimationFinnished = true; }
};

// event_end and btn_Fight are inherited from EventScreen and have to be named here along with the
// class's own fields.
ENGINE_COMPONENT(Arena, event_end, btn_Fight, btn_Fight_ad, HomescreenUfo, planet_arena, planet_arena_hud,
                 img_Battledome, PlanetSwitch, PlanetTo, rank_number, rank_name, arenaPoints,
                 icon_arenapoints, event_val, target_name, targetProfilpic, winValue, icon_target_arenapoints,
                 arenaSlider, startArenaBattle);
ENGINE_COMPONENT(PlanetArenaBehaviour);

} // namespace

} // namespace client
