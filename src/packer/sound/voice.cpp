/*
 * Renders one note as samples of a single channel. An oscillator pair or noise makes the raw wave,
 * which passes through the mouth filters, the drive and three more filters before envelope,
 * tremolo and level scale it. Frequencies move at control steps, while the envelope is worked out
 * for each sample. All state lives in objects local to play(), so notes do not affect each other
 * and the same note and seed give the same samples.
 */
#include "packer/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace packer::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;
/// Pitch and filters move only every so many samples; nobody hears that, and it saves most of the time.
constexpr std::size_t control_period = 16;
constexpr double mouth_resonance = 5;

/// The frequency of a curve, in turns a sample, when `progress` (0 to 1) of the note has passed.
double frequency_at(const Curve& curve, double progress, double octaves_up = 0) {
    // Needs at least one point. With three points, progress 0.25 gives place 0.5, halfway from the
    // first to the second. During the release progress exceeds 1 and the last point holds.
    const double place = std::min(progress, 1.0) * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const double octaves =
        std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - index);
    // Half a turn a sample is the highest frequency that samples can carry, and there the tangent
    // in Filter::follow() would grow without bound. The limit is 14400 Hz at this sample rate.
    return std::min(std::exp2(octaves + octaves_up) / sample_rate, 0.45);
}

// Swings from -1 to 1; callers multiply by the depth themselves.
double wave_of(const Wobble& wobble, double time) {
    return wobble.depth == 0 ? 0 : std::sin(turn * wobble.per_second * time);
}

/// A pitched wave.
class Oscillator {
public:
    // Advances by one sample. `step` is in turns and must be above 0, because saw() divides by it.
    // `fm_depth` is in radians, hence the division by a turn.
    double next(const Note& note, double step, double fm_depth) {
        phase_ = wrap(phase_ + step);
        double phase = phase_;
        if (fm_depth > 0) {
            fm_phase_ = wrap(fm_phase_ + step * note.fm_ratio);
            phase = wrap(phase + fm_depth / turn * std::sin(turn * fm_phase_));
        }
        switch (note.wave) {
            case Wave::triangle:
                // The shift by 0.75 makes the triangle start like a sine: 0 at phase 0, 1 at phase
                // 0.25.
                return 4 * std::abs(wrap(phase + 0.75) - 0.5) - 1;
            case Wave::saw:
                return saw(phase, step);
            case Wave::square:
                // Two saws half a turn apart differ by 1 in the first half and -1 in the second,
                // and both edges come out already rounded.
                return saw(wrap(phase + 0.5), step) - saw(phase, step);
            default:
                return std::sin(turn * phase);
        }
    }

private:
    static double wrap(double phase) { return phase - std::floor(phase); }

    /// The jump is rounded over two samples, or its overtones would fold back as a harsh whistle.
    static double saw(double phase, double step) {
        // `after` is above 0 only within one step past the jump, `before` only within one step
        // ahead of it. With step 0.1 and phase 0.05, `after` is 0.5 and lifts the value from -0.9
        // to -0.65.
        const double after = std::max(1 - phase / step, 0.0);
        const double before = std::max(1 - (1 - phase) / step, 0.0);
        return 2 * phase - 1 + after * after - before * before;
    }

    double phase_ = 0;
    double fm_phase_ = 0;
};

/// A two-pole state-variable filter that follows a curve. Without one it lets everything through.
class Filter {
public:
    enum class Pass { low, band, high };

    // Keeps a reference to the curve, so the note must outlive the filter.
    Filter(Pass pass, const Curve& curve, double resonance)
        : pass_(pass), curve_(curve), damping_(1 / resonance) {}

    // Has to run before the first sample is filtered, as the gain starts at 0.
    void follow(double progress) {
        if (!curve_.empty()) {
            gain_ = std::tan(std::numbers::pi * frequency_at(curve_, progress));
        }
    }

    double operator()(double input) {
        if (curve_.empty()) {
            return input;
        }
        // High, band and low depend on each other within the same sample. Solving for `high`
        // first, from the two stored states, avoids a delay in that loop and keeps the filter in
        // tune while its frequency moves.
        const double high =
            (input - (damping_ + gain_) * band_state_ - low_state_) / (1 + gain_ * (damping_ + gain_));
        const double band = gain_ * high + band_state_;
        const double low = gain_ * band + low_state_;
        band_state_ = gain_ * high + band;
        low_state_ = gain_ * band + low;
        // The band is scaled by the damping so that its peak stays at 1 whatever the resonance.
        return pass_ == Pass::low ? low : pass_ == Pass::band ? band * damping_ : high;
    }

private:
    Pass pass_;
    const Curve& curve_;
    double damping_;
    double gain_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

// The product of rise, decay and release. With sustain 0.5, one decay time after the attack leaves
// 0.5 + 0.5 * 0.37, about 0.68. The release is squared, so halfway through it a quarter is left
// and it reaches 0 smoothly.
double envelope_at(const Note& note, double time) {
    const double risen = std::min(time / note.attack, 1.0);
    const double left = note.decay > 0 ? std::exp(-std::max(time - note.attack, 0.0) / note.decay) : 1;
    const double unreleased = std::clamp(1 - (time - note.length) / note.release, 0.0, 1.0);
    return risen * std::lerp(note.sustain, 1.0, left) * unreleased * unreleased;
}

} // namespace

Samples play(const Note& note, unsigned seed) {
    std::mt19937 random(seed);
    Oscillator first;
    Oscillator second;
    Filter lowpass(Filter::Pass::low, note.lowpass, note.resonance);
    Filter bandpass(Filter::Pass::band, note.bandpass, note.resonance);
    Filter highpass(Filter::Pass::high, note.highpass, note.resonance);
    Filter throat(Filter::Pass::low, note.first_formant, mouth_resonance);
    Filter mouth(Filter::Pass::band, note.second_formant, mouth_resonance);
    // Half the cents go to each oscillator: 12 puts one 6 cents below the pitch and the other 6
    // above, so the middle stays in tune.
    const double detune = std::exp2(note.detune / 2 / 1200);

    Samples samples(static_cast<std::size_t>((note.length + note.release) * sample_rate));
    double step = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / sample_rate;
        // True for index 0, which sets the step and all filters before their first use.
        if (index % control_period == 0) {
            const double progress = time / note.length;
            if (note.wave != Wave::noise) {
                step =
                    frequency_at(note.pitch, progress, note.vibrato.depth / 12 * wave_of(note.vibrato, time));
            }
            for (Filter* filter : {&lowpass, &bandpass, &highpass, &throat, &mouth}) {
                filter->follow(progress);
            }
        }

        const double envelope = envelope_at(note, time);
        double value = 0;
        if (note.wave == Wave::noise) {
            value = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        } else {
            // The modulation fades with the note, as the overtones of a struck thing do.
            const double fm_depth = note.fm_depth * envelope;
            value = first.next(note, step / detune, fm_depth);
            if (note.detune > 0) {
                // The shares add up to 1, so two oscillators peak no higher than one.
                value = 0.6 * value + 0.4 * second.next(note, step * detune, fm_depth);
            }
        }
        if (!note.first_formant.empty()) {
            value = throat(value) / 3 + 1.5 * mouth(value);
        }
        // Comes before the envelope, so a fading note keeps its distortion. The result stays
        // within -1 and 1.
        if (note.drive > 0) {
            value = std::tanh(note.drive * value);
        }
        // Moves between 1 - depth and 1, so tremolo only ever lowers the level.
        const double tremolo = 1 - note.tremolo.depth * (1 - wave_of(note.tremolo, time)) / 2;
        // The envelope comes after the filters, so their ringing dies with the note.
        samples[index] =
            static_cast<float>(highpass(bandpass(lowpass(value))) * envelope * tremolo * note.level);
    }
    return samples;
}

} // namespace packer::sound
