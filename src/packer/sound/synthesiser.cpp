#include "packer/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "packer/sound/effects.h"
#include "packer/sound/voice.h"

namespace packer::sound {
namespace {

using Channels = std::vector<Samples>;

/// The root mean square of the loudest moment of a sound at volume 1. It leaves room for several at once.
constexpr double usual_loudness = 0.16;
constexpr double highest_peak = 0.85;
/// An effect is cut where it has sunk to this share of its peak.
constexpr double inaudible = 0.006;
constexpr int echoes_heard = 7;

std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

void mix_in(const Samples& samples, std::size_t start, double gain, Samples& mix) {
    for (std::size_t index = 0; gain != 0 && index < samples.size(); ++index) {
        mix[start + index] += static_cast<float>(samples[index] * gain);
    }
}

/// All notes, with the time that their reverberation and echoes need to die away.
Channels mix(const Recipe& recipe, int channel_count) {
    double end = recipe.loop_length;
    for (const Note& note : recipe.notes) {
        end = std::max(end, note.start + note.length + note.release);
    }
    const Samples silence(samples_in(end + recipe.room + echoes_heard * recipe.echo_time));
    Channels channels(channel_count, silence);
    Samples to_reverb = silence;
    Samples to_echo = silence;

    unsigned seed = 0;
    for (const Note& note : recipe.notes) {
        const Samples samples = play(note, ++seed);
        const std::size_t start = samples_in(note.start);
        for (int channel = 0; channel < channel_count; ++channel) {
            const double towards = channel_count == 1 ? 0 : channel == 0 ? -note.pan : note.pan;
            mix_in(samples, start, std::sqrt(1 + towards), channels[channel]);
        }
        mix_in(samples, start, note.reverb, to_reverb);
        mix_in(samples, start, note.echo, to_echo);
    }
    for (int channel = 0; channel < channel_count; ++channel) {
        add_reverb(to_reverb, recipe.room, channel, channels[channel]);
        add_echo(to_echo, recipe.echo_time, channels[channel]);
        remove_offset(channels[channel]);
    }
    return channels;
}

/// Lays what rings on after the last bar over the first ones, just as if the music had been playing all
/// along.
void close_loop(Samples& samples, std::size_t length) {
    for (std::size_t index = length; index < samples.size(); ++index) {
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

double peak_of(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

void cut_tail(Samples& samples) {
    const double threshold = peak_of(samples) * inaudible;
    const auto last_heard = std::find_if(samples.rbegin(), samples.rend(),
                                         [&](float sample) { return std::abs(sample) > threshold; });
    const std::size_t fade = samples_in(0.02);
    samples.resize(static_cast<std::size_t>(samples.rend() - last_heard) + fade);
    for (std::size_t from_end = 0; from_end < fade; ++from_end) {
        samples[samples.size() - 1 - from_end] *= static_cast<float>(from_end) / static_cast<float>(fade);
    }
}

/// The root mean square of the loudest tenth of a second, which is about how the ear judges.
double loudness_of(const Samples& samples) {
    const std::size_t window = samples_in(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double leaving = index < window ? 0 : samples[index - window];
        energy += double{samples[index]} * samples[index] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

double gain_for(const Channels& channels, double volume) {
    double peak = 1e-9;
    double loudness = 1e-9;
    for (const Samples& samples : channels) {
        peak = std::max(peak, peak_of(samples));
        loudness = std::max(loudness, loudness_of(samples));
    }
    return std::min(volume * usual_loudness / loudness, highest_peak / peak);
}

std::string to_wav(const Channels& channels, double gain) {
    std::string wav;
    const auto put = [&wav](std::uint64_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            wav += static_cast<char>(value >> (8 * byte));
        }
    };
    const std::size_t frame_bytes = 2 * channels.size();
    const std::size_t data_bytes = frame_bytes * channels[0].size();
    wav += "RIFF";
    put(36 + data_bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4); // The size of the format fields.
    put(1, 2);  // Plain PCM.
    put(channels.size(), 2);
    put(sample_rate, 4);
    put(sample_rate * frame_bytes, 4);
    put(frame_bytes, 2);
    put(16, 2); // Bits a sample.
    wav += "data";
    put(data_bytes, 4);
    for (std::size_t index = 0; index < channels[0].size(); ++index) {
        for (const Samples& samples : channels) {
            put(static_cast<std::uint64_t>(std::lround(samples[index] * gain * INT16_MAX)), 2);
        }
    }
    return wav;
}

} // namespace

std::string synthesise(const Recipe& recipe) {
    const bool is_music = recipe.loop_length > 0;
    Channels channels = mix(recipe, is_music ? 2 : 1);
    for (Samples& samples : channels) {
        if (is_music) {
            close_loop(samples, samples_in(recipe.loop_length));
        } else {
            cut_tail(samples);
        }
    }
    return to_wav(channels, gain_for(channels, recipe.volume));
}

} // namespace packer::sound
