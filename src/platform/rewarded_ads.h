#pragma once

#include <string>

namespace platform {

enum class AdResult { failed, skipped, finished };

/// Hears from the ad service.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void on_ad_ready(const std::string& placement) = 0;
    virtual void on_ad_finished(AdResult result) = 0;
};

/// A service of videos that the player watches for a reward.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    /// Null removes the listener.
    virtual void set_listener(AdListener* listener) = 0;
    virtual void initialise(const std::string& game_id) = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    /// Always ends in `on_ad_finished`.
    virtual void show(const std::string& placement) = 0;
};

inline constexpr const char* rewarded_video = "rewardedVideo";

} // namespace platform
