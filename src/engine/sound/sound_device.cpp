#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/sound/mixer.h"
#include "support/log.h"

namespace engine {
namespace {

/// The rate of the game's own sounds; SDL converts the finished mix for the device.
constexpr int sample_rate = 32000;
constexpr int channel_count = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

SoundReader& reader(SDL_RWops* ops) {
    return *static_cast<SoundReader*>(ops->hidden.unknown.data1);
}

/// Hands SDL a sound that is read where it is stored, and closes it with the stream.
SDL_RWops* stream_of(std::unique_ptr<SoundReader> opened) {
    SDL_RWops* ops = opened ? SDL_AllocRW() : nullptr;
    if (!ops) {
        return nullptr;
    }
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = opened.release();
    ops->size = [](SDL_RWops* ops) { return Sint64(reader(ops).size()); };
    ops->seek = [](SDL_RWops* ops, Sint64 offset, int whence) {
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? Sint64(reader(ops).position())
                                                    : Sint64(reader(ops).size());
        return from + offset >= 0 && reader(ops).seek(size_t(from + offset)) ? from + offset : Sint64(-1);
    };
    ops->read = [](SDL_RWops* ops, void* into, size_t size, size_t count) {
        return size == 0 ? 0 : reader(ops).read(into, size * count) / size;
    };
    ops->write = [](SDL_RWops*, const void*, size_t, size_t) { return size_t(0); };
    ops->close = [](SDL_RWops* ops) {
        delete &reader(ops);
        SDL_FreeRW(ops);
        return 0;
    };
    return ops;
}

SDL_RWops* reader_of(const Sound& sound) {
    const SoundFile& file = *sound.file();
    return file.open ? stream_of(file.open()) : SDL_RWFromConstMem(file.wav.data(), int(file.wav.size()));
}

int mixer_volume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

class Silence : public Mixer {
public:
    Voice play(const Sound&, float, bool) override { return 0; }
    void set_volume(Voice, float) override {}
    void stop(Voice) override {}
};

/// Streams one loop straight from its file, so that music is not held twice, or at all where it is read as it
/// plays; all else plays on channels.
class SoundDevice : public Mixer {
public:
    SoundDevice() { Mix_AllocateChannels(channel_count); }

    ~SoundDevice() override {
        stream_ = {};
        channels_ = {};
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice play(const Sound& sound, float volume, bool loop) override {
        if (!sound) {
            return 0;
        }
        return loop && !stream_.music ? stream(sound, volume) : play_on_channel(sound, volume, loop);
    }

    void set_volume(Voice voice, float volume) override {
        if (voice != 0 && voice == stream_.voice) {
            Mix_VolumeMusic(mixer_volume(volume));
        } else if (const int channel = channel_of(voice); channel >= 0) {
            Mix_Volume(channel, mixer_volume(volume));
        }
    }

    void stop(Voice voice) override {
        if (voice != 0 && voice == stream_.voice) {
            stream_ = {};
        } else if (const int channel = channel_of(voice); channel >= 0) {
            channels_[channel] = {};
        }
    }

private:
    /// Freeing a chunk or a piece of music also stops it.
    struct Channel {
        Chunk chunk{nullptr, Mix_FreeChunk};
        Voice voice = 0;
    };
    /// Assignment goes in this order, so the music stops before its bytes are let go.
    struct Stream {
        Music music{nullptr, Mix_FreeMusic};
        Sound sound;
        Voice voice = 0;
    };

    Voice stream(const Sound& sound, float volume) {
        Music music(Mix_LoadMUSType_RW(reader_of(sound), MUS_WAV, 1), Mix_FreeMusic);
        Mix_VolumeMusic(mixer_volume(volume));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) {
            return refuse(sound);
        }
        stream_ = {std::move(music), sound, ++last_voice_};
        return last_voice_;
    }

    Voice play_on_channel(const Sound& sound, float volume, bool loop) {
        free_finished_channels();
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            return 0;
        }
        Chunk chunk(Mix_LoadWAV_RW(reader_of(sound), 1), Mix_FreeChunk);
        Mix_Volume(channel, mixer_volume(volume));
        if (!chunk || Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) {
            return refuse(sound);
        }
        channels_[channel] = {std::move(chunk), ++last_voice_};
        return last_voice_;
    }

    void free_finished_channels() {
        for (int channel = 0; channel < channel_count; ++channel) {
            if (!Mix_Playing(channel)) {
                channels_[channel] = {};
            }
        }
    }

    int channel_of(Voice voice) const {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        return voice == 0 || found == channels_.end() ? -1 : int(found - channels_.begin());
    }

    static Voice refuse(const Sound& sound) {
        support::log::error("cannot play the sound {}: {}", sound.name(), Mix_GetError());
        return 0;
    }

    std::array<Channel, channel_count> channels_;
    Stream stream_;
    Voice last_voice_ = 0;
};

/// The sound library of Linux prints each of its complaints to the terminal, several for a machine without
/// a sound card. They go to the debug log instead, where --verbose shows them.
void alsa_complaint(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    support::log::debug("sound: {}:{} {}: {} ({})", file ? file : "", line, function ? function : "", text.data(),
                        error);
}

/// Loads the library before the sound device does, so that the device finds it with the handler set; it
/// stays loaded for the rest of the run.
void quieten_alsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        return;
    }
    if (const auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        set_handler(alsa_complaint);
    }
}

} // namespace

std::unique_ptr<Mixer> open_sound_device() {
    quieten_alsa();
    const bool has_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (has_audio && Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        return std::make_unique<SoundDevice>();
    }
    support::log::warning("No sound card was found: the game plays without sound.");
    support::log::debug("The sound device said: {}", SDL_GetError());
    if (has_audio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<Silence>();
}

} // namespace engine
