#pragma once

#include <vector>

namespace packer::sound {

inline constexpr int sample_rate = 32000;

enum class Wave { sine, triangle, saw, square, noise };

/// Values spread evenly over the length of a note, which glides from one to the next. Empty means "not used".
using Curve = std::vector<double>;

/// A slow wobble of pitch (depth in semitones) or loudness (depth from 0 to 1).
struct Wobble {
    double per_second = 0;
    double depth = 0;
};

/// One sounding note. Times are seconds. Frequencies are kept as octaves above 1 Hz, so that glides sound
/// even.
struct Note {
    double start = 0;
    double length = 0;
    double level = 1;

    Wave wave = Wave::sine;
    Curve pitch;
    Wobble vibrato;
    /// Cents by which a second oscillator is out of tune; 0 for none.
    double detune = 0;
    /// A sine at this multiple of the pitch bends the wave; it makes bells and metal.
    double fm_ratio = 0;
    double fm_depth = 0;

    double attack = 0.003;
    /// The time in which the note sinks two thirds of the way to `sustain`; 0 holds it.
    double decay = 0;
    double sustain = 0;
    double release = 0.03;
    Wobble tremolo;

    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    double resonance = 0.7;
    /// The two resonances of a mouth; they make the note speak vowels.
    Curve first_formant;
    Curve second_formant;
    double drive = 0;

    /// From -1 (left) to 1 (right).
    double pan = 0;
    double reverb = 0;
    double echo = 0;
};

/// Everything that makes one sound file.
struct Recipe {
    std::vector<Note> notes;
    /// 1 is the loudness of an ordinary effect, whatever the levels of the notes add up to.
    double volume = 1;
    /// The time in which the reverberation dies away.
    double room = 0.6;
    double echo_time = 0.12;
    /// Music is stereo and repeats after this time; 0 for an effect.
    double loop_length = 0;
};

} // namespace packer::sound
