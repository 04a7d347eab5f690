/*
 * Connects the scene's rewarded video service with the game: it listens for videos that are ready
 * or finished and turns a finished one into a battle or an upgrade on the server. Both server
 * calls, the status and the upgrade, end in show_tiers(), which fills the panel and restarts the
 * countdown to the period's end. The panel's opener asks for the status each time it shows the
 * panel.
 */
#include "client/widgets/ad_manager.h"

#include "rules/events.h"
#include "support/date_time.h"

namespace client {

namespace {

/// Opens and closes the template "ads_panel".
class MainScreen_Ads : public Component {
public:
    void open_ads() const {
        _AdsPanel.show();
        sibling<AdManager>().get_ad_status();
    }
    void close_ads() const { _AdsPanel.hide(); }

    Object _AdsPanel;
};

ENGINE_COMPONENT(MainScreen_Ads, _AdsPanel, open_ads, close_ads);

} // namespace

platform::RewardedAds* AdManager::service() const {
    if (AdService) {
        // The service is found by its interface, so AdService may carry a component of any class
        // that implements it.
        for (const auto& component : AdService.components()) {
            if (auto* ads = dynamic_cast<platform::RewardedAds*>(component.get())) {
                return ads;
            }
        }
    }
    return nullptr;
}

void AdManager::on_start() {
    // The listener is set before the service is initialised, so that no report made during the
    // start is missed.
    service()->set_listener(this);
    service()->initialise(game().options.ad_game_id);
}

void AdManager::on_destroy() {
    // The service's object may be destroyed before this one, hence the check. Clearing the
    // listener keeps the service from calling an object that is gone.
    if (platform::RewardedAds* ads = service()) {
        ads->set_listener(nullptr);
    }
}

void AdManager::start_the_Ad() {
    if (service()->is_ready(platform::rewarded_video)) {
        service()->show(platform::rewarded_video);
    }
}

void AdManager::on_ad_ready(const std::string& placement) {
    // A scene without a watch button leaves btn_watch empty, and the report is then ignored.
    if (btn_watch && placement == platform::rewarded_video) {
        btn_watch.get<Button>().set_enabled(true);
    }
}

void AdManager::on_ad_finished(platform::AdResult result) {
    // A video that ended in any other way earns nothing.
    if (result != platform::AdResult::finished) {
        return;
    }
    // The classic hub only shows the tiers: a video watched there pays nothing.
    if (world().scene_name() == "Arena") {
        battle_load().save_arenaDetails(true);
        scenes().Jump_To_Battle_Scene();
    } else if (world().scene_name() == "MainScreen") {
        run(AdUpgrade());
    }
}

Routine AdManager::AdStatus() {
    const std::string link = fill(ApiLinks::GetAdStauts);
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::none)) {
        show_tiers(reply, true);
    }
}

Routine AdManager::AdUpgrade() {
    const std::string link = fill(ApiLinks::ChangeAdStauts);
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::none)) {
        show_tiers(reply, false);
        if (mark_ad) {
            mark_ad.set_active(reply->activities.activities_ads);
        }
    }
}

void AdManager::show_tiers(const Reply& reply, bool afresh) {
    const auto& [level, end] = reply->ad_data;
    for (int tier = 1; tier <= rules::ad_tiers; ++tier) {
        const Object lock = VideoAd[fmt::format("adblock_{}", tier)];
        // At level 2 a status turns "adblock_1" and "adblock_2" off and the higher ones on. An
        // upgrade to level 2 turns off the first two as well but does not touch the rest.
        if (afresh || tier <= level) {
            lock.set_active(tier > level);
        }
        VideoAd[fmt::format("adbonus_{}", tier)].set_text(
            fmt::format("+{} %", rules::ad_bonus_percent(tier)));
    }
    VideoAd["news_windowInfo_end"].set_text(end + " UTC");
    // The old countdown has to end first, or two routines would write to the same text in turn.
    countdown_.stop();
    if (const std::optional<support::UtcTime> at = support::parse_date_time(end)) {
        countdown_ = run(count_down(*at));
    } else {
        // An end that cannot be parsed is still shown as it came, but the time left is emptied so
        // that no stale countdown remains.
        VideoAd["ad_time_left"].set_text("");
    }
}

Routine AdManager::count_down(support::UtcTime end) {
    const Object left = VideoAd["ad_time_left"];
    while (true) {
        // The time is worked out anew from the clock in each round, so late frames add no drift.
        // An end in the past counts as 0, which is written once before the routine finishes. From
        // 86400 seconds up the form with days is used, at 86399 the other one.
        const std::chrono::seconds time = std::max(end - game().utc_now(), std::chrono::seconds(0));
        left.set_text(time >= std::chrono::days(1) ? support::format_days_countdown(time)
                                                   : support::format_countdown(time));
        if (time.count() == 0) {
            co_return;
        }
        co_await wait_seconds(1);
    }
}

ENGINE_COMPONENT(AdManager, AdService, VideoAd, btn_watch, mark_ad, start_the_Ad, get_ad_status);

} // namespace client
