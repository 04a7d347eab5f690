/*
 * Controls one mixer voice for a component, replacing it on each `play`.
 */
#include "engine/sound/audio_source.h"

#include "engine/core/component_type.h"
#include "engine/core/world.h"

namespace engine {

void AudioSource::play() {
    stop();
    if (clip) {
        voice_ = world().mixer.play(clip, volume, loop);
    }
}

void AudioSource::play(Sound new_clip) {
    clip = std::move(new_clip);
    play();
}

void AudioSource::stop() {
    // Clears the voice as it is handed over, so a second stop passes 0, which means none.
    world().mixer.stop(std::exchange(voice_, 0));
}

void AudioSource::set_volume(float new_volume) {
    volume = new_volume;
    world().mixer.set_volume(voice_, volume);
}

void AudioSource::on_start() {
    if (play_on_start) {
        play();
    }
}

void AudioSource::on_destroy() {
    // A sound that does not loop may play out after its object is gone.
    if (loop) {
        stop();
    }
}

ENGINE_COMPONENT(AudioSource, clip, volume, loop, play_on_start);

} // namespace engine
