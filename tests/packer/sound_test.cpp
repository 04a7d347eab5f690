/*
 * Tests the synthesiser by measuring the samples that it produces. A Clip turns a recipe into a
 * WAV file and splits that into channels, and the tests then look at pitch, loudness and the joins
 * of loops. The last two tests go through the whole packer, for the bundles that variants go to
 * and for the complaints about bad recipes.
 */
#include <cmath>
#include <cstring>
#include <span>

#include "content_fixture.h"
#include "packer/sound/recipe_reader.h"
#include "packer/sound/synthesiser.h"
#include "packer/sources.h"

namespace {

using namespace packer;
using sound::sample_rate;
using testing::StartsWith;

/// A synthesised WAV file, read back.
struct Clip {
    explicit Clip(const std::string& recipe) {
        const XmlFile file(recipe, {"recipe"});
        const std::string wav = sound::synthesise(sound::read_recipe(file, file.root()));
        // A plain PCM WAV file has 44 bytes before its samples, and the number of channels begins
        // at byte 22. The samples of the channels alternate, so with two channels sample 5 belongs
        // to channel 1.
        constexpr std::size_t header_bytes = 44;
        channels.resize(wav[22]);
        for (std::size_t index = 0; header_bytes + 2 * index < wav.size(); ++index) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &wav[header_bytes + 2 * index], 2);
            channels[index % channels.size()].push_back(sample);
        }
    }

    // Times are in seconds. The result is a view of the first channel, so the clip has to outlive
    // it and the stretch has to lie within the sound.
    std::span<const int> during(double from, double to) const {
        return std::span(channels[0])
            .subspan(std::lround(from * sample_rate), std::lround((to - from) * sample_rate));
    }

    double hertz_during(double from, double to) const {
        const auto samples = during(from, to);
        int rises = 0;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            // One step from below zero to zero or above is counted for each wave: 396 of them in
            // 0.9 seconds make 440 hertz. A wave more or less changes that by about 1.1 hertz, so
            // a shorter stretch needs a wider tolerance.
            rises += samples[index - 1] < 0 && samples[index] >= 0;
        }
        return rises / (to - from);
    }

    std::vector<std::vector<int>> channels;
};

int peak_of(std::span<const int> samples) {
    // Samples are held as int, so the lowest 16-bit value, -32768, can be negated without
    // overflow. The span must not be empty.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Sound, PlaysAScoreInTuneAndInTime) {
    // Twelve semitones up turn A3, 220 hertz, into 440. A bar lasts 2 seconds here: its four
    // entries take half a second each, with "-" holding the note and "." resting, and the lone Bb4
    // fills the second bar.
    const Clip clip(R"(<sound transpose="12" speed="2"><notes bar="4">A3 - . C#4 | Bb4</notes></sound>)");
    ASSERT_EQ(clip.channels.size(), 1U);
    EXPECT_NEAR(clip.hertz_during(0, 0.9), 440, 2);
    EXPECT_EQ(peak_of(clip.during(1.1, 1.49)), 0);
    EXPECT_NEAR(clip.hertz_during(1.5, 1.9), 554.4, 3);
    EXPECT_NEAR(clip.hertz_during(2, 3.8), 932.3, 1);
}

TEST(Sound, WhatRingsOnAfterTheLastBarIsHeardInTheFirst) {
    // The music is one second long and A2 starts at 0.75, so a tone in the first 0.2 seconds can
    // only be its end, carried round to the start.
    const Clip clip(R"(<music tempo="240" bars="1"><notes length="0.5">. . . A2</notes></music>)");
    ASSERT_EQ(clip.channels.size(), 2U);
    EXPECT_EQ(clip.channels[0].size(), sample_rate);
    EXPECT_NEAR(clip.hertz_during(0, 0.2), 110, 5);

    // A sine of peak P and frequency f changes by at most P * 2 * pi * f / sample_rate from one
    // sample to the next. A larger jump from the last sample to the first would be heard as a
    // click; the 1 added below allows for rounding.
    const double steepest_step_of_the_wave = peak_of(clip.channels[0]) * 2 * M_PI * 110 / sample_rate;
    EXPECT_LE(std::abs(clip.channels[0].back() - clip.channels[0].front()), steepest_step_of_the_wave + 1);
}

TEST(Sound, NoSoundOfTheGameClipsClicksOrIsTooFaint) {
    Catalog catalog;
    add_sounds(testing::source_folder() / "content", catalog);
    // Makes sure that there is something to check, as the loops below would pass on an empty
    // catalogue.
    ASSERT_TRUE(catalog.find("sounds", "background_battle.wav") &&
                catalog.find("builtin", "background_menu.wav"));

    for (const auto& [bundle, assets] : catalog.bundles()) {
        for (const auto& [name, asset] : assets) {
            SCOPED_TRACE(name);
            const Clip clip(asset.source);
            for (const std::vector<int>& samples : clip.channels) {
                EXPECT_THAT(peak_of(samples), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
                // A sound with one channel is played once, so it has to start and end in silence.
                // Music with two channels repeats, so its join is measured instead.
                if (clip.channels.size() == 1) {
                    EXPECT_EQ(samples.front(), 0);
                    EXPECT_EQ(samples.back(), 0);
                    continue;
                }
                // The step from the end to the start is no larger than those just before it.
                std::vector<int> steps;
                // Takes the last 200 steps, so the music needs more than 200 samples. They are a
                // fair measure of the join, since loud or high music has large steps anyway.
                for (std::size_t index = samples.size() - 200; index < samples.size(); ++index) {
                    steps.push_back(samples[index] - samples[index - 1]);
                }
                EXPECT_LE(std::abs(samples.front() - samples.back()), peak_of(steps));
            }
        }
    }
}

TEST(Sound, VariantsGoIntoBundlesOfTheirOwn) {
    const ContentFolder folder;
    folder.write("sounds/cards/calls.xml", R"(<sounds>
        <sound name="call_{id}" bundles="player_{id}"><tone pitch="{note}" length="0.1"/></sound>
        <variant id="1" note="A4"/><variant id="2" note="B4"/></sounds>)");
    // One recipe with two variants counts as two assets. {id} fills both the name and the bundle,
    // so call_2.wav has to be alone in the bundle of player_2.
    EXPECT_EQ(folder.pack().assets_converted, 2);
    EXPECT_THAT(folder.bundle("Player_Assets/player_2"),
                testing::ElementsAre(testing::Pair("call_2.wav", StartsWith("RIFF"))));
}

TEST(Sound, MistakesInARecipeAreNamedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<tone pitch="A4" length="1" decai="2"/>)", "<tone> has no attribute \"decai\""},
        {R"(<tone pitch="H4" length="1"/>)", "pitch: \"H4\" is neither"},
        {R"(<tone pitch="A4" length="-1"/>)", "length must be one number from 0"},
        {R"(<tone wave="sinus" pitch="A4" length="1"/>)", "there is no wave \"sinus\""},
        {R"(<notes>x</notes>)", "every wave but noise needs a pitch"},
        {R"(<notes>A4+</notes>)", "\"\" is no note"},
        {R"(<notes>A4 | A4 | A4</notes>)", "this part has more bars than the music"},
    };
    for (const auto& [part, complaint] : cases) {
        const ContentFolder folder;
        folder.write("sounds/s/a.xml", "<sounds>\n<music name='m' bars='2'>\n" + part + "</music></sounds>");
        EXPECT_THAT(folder.refusal(), StartsWith("sounds/s/a.xml:3: " + complaint));
    }
}

} // namespace
