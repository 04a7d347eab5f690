/*
 * Draws the hub at once from the account in memory, then starts two routines. One asks the server
 * a single time what is new, draws the player's part again, sets the marks and hands the reply to
 * on_status, where a derived hub adds its own. The other looks at the premium pass every second
 * for as long as it runs.
 */
#include "client/screens/home/hub.h"

#include "client/widgets/clan/clan_lists.h"
#include "client/widgets/hub/hangar.h"
#include "client/widgets/ufo.h"

namespace client {

namespace {

constexpr int arena_level = 2, online_level = 8;
constexpr int text_days = 1180;

} // namespace

// The premium pass is not drawn here, because the timer draws it on its first round, before it
// waits.
void Hub::on_start() {
    setup_event_buttons();
    setup_user_info();
    run(GetHomescreenStatus());
    run(DashbordTimer());
}

void Hub::setup_premium_pass() const {
    _PremiumPass.set_active(user().has_premium_pass());
    if (!user().Premiumpass_time) {
        return;
    }
    // Rounded down to whole days: 2 days and 23 hours left show as 02, and the last 24 hours as
    // 00.
    const auto days = std::chrono::floor<std::chrono::days>(*user().Premiumpass_time - game().utc_now());
    _PremiumPass["Text_VIP_TIME"].set_text(user().has_premium_pass()
                                               ? tr(text_days, fmt::format("{:02}", days.count()))
                                               : std::string("OVER"));
}

void Hub::setup_event_buttons() const {
    _EventStep.set_active(user().AktiveEvents.timeevent_stage);
    _EventStaffel.set_active(user().OnlineEvent.online_event_running);
}

void Hub::setup_user_info() const {
    const GameStart_UserInit& player = user();
    // A lock goes at the level itself: a player of level 2 has the arena open and the online lock
    // still shown.
    _Lock_Arena.set_active(player.Userlvl < arena_level);
    _Lock_Online.set_active(player.Userlvl < online_level);

    _UserInfo["Text_Name"].set_text(player.Nickname);
    _UserInfo["Text_Level"].set_text(player.Userlvl);
    _UserInfo["Text_Exp"].set_text(fmt::format("{} / {}", player.User_exp, player.User_uexp));
    Slider& experience = _UserInfo["Exp_Bar"].get<Slider>();
    experience.set_max(player.User_uexp);
    experience.set_value(player.User_exp);

    draw_own_ufo(_Ufo);
    _ClanPlanet.set_picture(player.InClan ? clan_planet(player.Clan_icon) : Picture());
    Image& planet = _ClanPlanet.get<Image>();
    // The alpha is set both ways, so a redraw after joining a clan makes the planet visible again.
    planet.color = planet.color.with_alpha(player.InClan ? 1 : 0);
    reload_ufo_info();
}

void Hub::reload_ufo_info() const {
    _UfoBonus["bonus_ufo_front"].set_picture(bundles().Load_Ufo(user().Player_ufo, "front"));
    draw_ufo_bonus(_UfoBonus, user().Player_ufo);
}

Routine Hub::GetHomescreenStatus() {
    const std::string link = fill(ApiLinks::GetHomescreenNewsInfo);
    const Reply reply = co_await ask_server_quietly(link);
    // A refused reply leaves the marks as they were and does not reach on_status.
    if (!accept(reply, holding::none)) {
        co_return;
    }
    // The marks are all that it brings; the account stays as the last reply that changed it left it.
    setup_user_info();
    _mark_ad.set_active(reply->activities.activities_ads);
    _mark_fusion.set_active(reply->activities.activities_fusion);
    _mark_news.set_active(reply->activities.activities_news);
    _mark_task.set_active(reply->activities.activities_tasks);
    _mark_present.set_active(reply->activities.activities_messages);
    on_status(reply);
}

Routine Hub::DashbordTimer() {
    for (;;) {
        setup_premium_pass();
        co_await wait_seconds(1);
    }
}

} // namespace client
