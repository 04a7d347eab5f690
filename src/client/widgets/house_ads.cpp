/*
 * Plays a timed clip in place of an advertisement and tells one listener how it ended. The
 * listener has to be set before `initialise`, which announces readiness just once. `show` then
 * either starts the clip's routine or reports a failure at once.
 */
#include "client/core/game.h"
#include "platform/rewarded_ads.h"

namespace client {

namespace {

using platform::AdResult;

constexpr float clip_length = 5;

/// The desktop's ad service: a short clip about the game itself, the template "house_ad".
class HouseAds : public Component, public platform::RewardedAds {
public:
    void set_listener(platform::AdListener* listener) override { listener_ = listener; }

    void initialise(const std::string& game_id) override {
        initialised_ = !game_id.empty();
        if (initialised_ && listener_) {
            listener_->on_ad_ready(platform::rewarded_video);
        }
    }

    // An active clip counts as not ready, so a second `show` during play reports `failed` and
    // leaves the running clip alone.
    bool is_ready(const std::string& placement) const override {
        return initialised_ && placement == platform::rewarded_video && !clip.active();
    }

    void show(const std::string& placement) override {
        if (is_ready(placement)) {
            playing_ = run(play());
        } else {
            report(AdResult::failed);
        }
    }

    void skip() {
        // Stopped first, so that the routine can't go on to report `finished` after `skipped`.
        playing_.stop();
        clip.hide();
        report(AdResult::skipped);
    }

    Object clip, seconds_left;
    Ref<Slider> clip_progress;

private:
    Routine play() {
        clip.show();
        co_await tween(clip_length, [this](float played) {
            clip_progress->set_value(played);
            // Rounded up: halfway through, 2.5 seconds remain and 3 is shown, so 0 appears just at
            // the end.
            seconds_left.set_text(std::lround(std::ceil((1 - played) * clip_length)));
        });
        clip.hide();
        report(AdResult::finished);
    }

    void report(AdResult result) const {
        if (listener_) {
            listener_->on_ad_finished(result);
        }
    }

    platform::AdListener* listener_ = nullptr;
    bool initialised_ = false;
    Running playing_;
};

ENGINE_COMPONENT(HouseAds, clip, seconds_left, clip_progress, skip);

} // namespace

} // namespace client
