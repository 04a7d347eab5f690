#pragma once

#include "engine/core/component.h"
#include "engine/sound/mixer.h"

namespace engine {

/// Plays one clip that can be stopped and follows the volume, and any number of one-shots beside it.
class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning.
    void play();
    void play(Sound new_clip);
    void stop();
    bool playing() const { return voice_ != 0; }

    void set_volume(float new_volume);

    Sound clip;
    float volume = 1;
    bool loop = false;
    bool play_on_start = false;

private:
    void on_start() override;
    void on_destroy() override;

    Mixer::Voice voice_ = 0;
};

} // namespace engine
