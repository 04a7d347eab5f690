#include "client/core/common/sounds.h"

#include <algorithm>

#include "client/core/state/asset_bundle_handler.h"
#include "platform/preferences.h"

namespace client {

namespace {

float stored_volume(const char* key, int before_first_choice) {
    return static_cast<float>(std::clamp(game().preferences.get_int(key, before_first_choice), 0, 10)) / 10;
}

/// Names the music of its scene.
class SceneMusic : public Component {
public:
    Sound clip;

private:
    void on_start() override { play_music(clip); }
};

/// Clicks whenever a control is pressed, enabled or not, unless the scene made it silent.
class Common_ButtonClickSound : public Component {
    void on_start() override {
        // Silent until the profile has been loaded once, which opens the bundle.
        if (const Bundle runtime = bundles().kept("runtime_assets")) {
            click_ = runtime.sound("clicksound.wav");
        }
    }

    void on_frame() override {
        if (!world().pointer().pressed) {
            return;
        }
        // Taken before the press was handled, which may have hidden the button already.
        if (const auto landing = world().controls().press_landing(); landing.on_control && !landing.silent) {
            play_sound(click_);
        }
    }

    Sound click_;
};

ENGINE_COMPONENT(SceneMusic, clip);
ENGINE_COMPONENT(Common_ButtonClickSound);

} // namespace

float music_volume() {
    return stored_volume("Music", 7);
}

float voice_volume() {
    return stored_volume("Voice", 3);
}

void play_sound(const Sound& sound) {
    if (sound) {
        world().mixer.play(sound, voice_volume(), false);
    }
}

void play_sound(std::string_view name) {
    play_sound(world().assets.sound(name));
}

AudioSource& background_music() {
    return world().find_tagged("BackgroundMusik").at(0).get<AudioSource>();
}

void play_music(const Sound& music) {
    AudioSource& source = background_music();
    source.set_volume(music_volume());
    if (source.clip.name() != music.name() || !source.playing()) {
        source.play(music);
    }
}

} // namespace client
