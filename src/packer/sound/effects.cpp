#include "packer/sound/effects.h"

#include <cmath>

namespace packer::sound {
namespace {

// Delays in samples. They are primes, so that their echoes seldom coincide.
constexpr std::size_t wall_delays[] = {701, 797, 907, 1009, 1123, 1237, 1361, 1487};
constexpr std::size_t diffuser_delays[] = {113, 199, 347};
constexpr std::size_t stereo_spread = 18;

/// Keeps the feedback loops clear of the tiny numbers on which processors crawl.
constexpr float floor_level = 1e-15F;

/// Adds what comes out of a delay line that feeds itself through a gentle low-pass.
void add_repeats(const Samples& input, std::size_t delay, float feedback, float level, Samples& output) {
    Samples line(delay);
    float dulled = 0;
    for (std::size_t index = 0; index < input.size(); ++index) {
        float& slot = line[index % delay];
        dulled += 0.6F * (slot - dulled);
        output[index] += dulled * level;
        slot = input[index] + dulled * feedback + floor_level;
    }
}

/// Smears single echoes into a wash without colouring them.
void diffuse(Samples& samples, std::size_t delay) {
    constexpr float smear = 0.6F;
    Samples line(delay);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        float& slot = line[index % delay];
        const float fed = samples[index] + smear * slot;
        samples[index] = slot - smear * fed;
        slot = fed;
    }
}

} // namespace

void add_reverb(const Samples& input, double room_seconds, int channel, Samples& output) {
    Samples wash(input.size());
    for (std::size_t delay : wall_delays) {
        delay += channel * stereo_spread;
        const double feedback = std::pow(0.001, static_cast<double>(delay) / sample_rate / room_seconds);
        add_repeats(input, delay, static_cast<float>(feedback), 0.2F, wash);
    }
    for (const std::size_t delay : diffuser_delays) {
        diffuse(wash, delay + channel * stereo_spread);
    }
    for (std::size_t index = 0; index < wash.size(); ++index) {
        output[index] += wash[index];
    }
}

void add_echo(const Samples& input, double delay_seconds, Samples& output) {
    add_repeats(input, static_cast<std::size_t>(delay_seconds * sample_rate), 0.35F, 1, output);
}

void remove_offset(Samples& samples) {
    double offset = 0;
    for (float& sample : samples) {
        offset += 0.004 * (sample - offset);
        sample -= static_cast<float>(offset);
    }
}

} // namespace packer::sound
