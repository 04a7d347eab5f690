#pragma once

#include "client/core/screen.h"
#include "platform/rewarded_ads.h"

namespace client {

/// Shows rewarded videos and hands out their reward: in the arena a battle with the bonus, and in a hub the
/// next tier of the template "ads_panel" in the main hub. The scene also needs the template "house_ad".
class AdManager : public Component, public platform::AdListener {
public:
    void start_the_Ad();
    /// Fills the panel.
    void get_ad_status() { run(AdStatus()); }

    /// The object whose component is the ad service.
    Object AdService;
    // In the hubs only: the panel, its watch button and the mark on the button that opens it.
    Object VideoAd, btn_watch, mark_ad;

private:
    void on_start() override;
    void on_destroy() override;
    void on_ad_ready(const std::string& placement) override;
    void on_ad_finished(platform::AdResult result) override;

    Routine AdStatus();
    Routine AdUpgrade();
    /// An upgrade only locks more tiers; a status shows all five afresh first.
    void show_tiers(const Reply& reply, bool afresh);
    /// Beside the period's end, the time left until it, second by second.
    Routine count_down(support::UtcTime end);

    Running countdown_;

    /// Null once the service's object is gone.
    platform::RewardedAds* service() const;
};

} // namespace client
