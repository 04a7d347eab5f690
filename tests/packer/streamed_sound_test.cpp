#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/bundle.h"
#include "engine/sound/mixer.h"
#include "packer/zip_writer.h"
#include "testing/folders.h"

namespace {

/// A WAV file of 16-bit stereo samples at 32 kHz, each byte of its data telling where it lies.
std::string wav_of(size_t data_bytes) {
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            wav += static_cast<char>(value >> (8 * byte));
        }
    };
    wav += "RIFF";
    put(static_cast<std::uint32_t>(36 + data_bytes), 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(2, 2), put(32000, 4), put(32000 * 4, 4), put(4, 2), put(16, 2);
    wav += "data";
    put(static_cast<std::uint32_t>(data_bytes), 4);
    for (size_t at = 0; at < data_bytes; ++at) {
        wav += static_cast<char>(at * 7 % 251);
    }
    return wav;
}

struct SoundBundle {
    SoundBundle() { packer::write_zip(folder.path() / "sounds.bundle", entries); }

    const testing::TempFolder folder;
    const std::map<std::string, std::string> entries{{"music.wav", wav_of(3 << 20)},
                                                     {"click.wav", wav_of(4000)}};
};

std::string read_all(engine::SoundReader& reader) {
    std::string bytes(reader.size() + 10, '\0');
    bytes.resize(reader.read(bytes.data(), bytes.size()));
    return bytes;
}

/// Music is read from the bundle's file as it plays, a short sound is held; both read as the bundle has them,
/// and two playings of the music read apart.
TEST(StreamedSound, LongSoundsAreReadWhereTheyLieAndShortOnesHeld) {
    const SoundBundle stored;
    const engine::Bundle bundle = engine::Bundle::open(stored.folder.path() / "sounds.bundle");

    const engine::Sound click = bundle.sound("click");
    ASSERT_TRUE(click);
    EXPECT_FALSE(click.file()->open);
    EXPECT_EQ(click.file()->wav, stored.entries.at("click.wav"));

    const engine::Sound music = bundle.sound("music");
    ASSERT_TRUE(music && music.file()->open);
    EXPECT_TRUE(music.file()->wav.empty());
    EXPECT_EQ(music.name(), "music");
    EXPECT_EQ(bundle.sound("music"), music) << "one asset while it is in use";

    const auto first = music.file()->open(), second = music.file()->open();
    ASSERT_TRUE(first && second);
    const std::string& whole = stored.entries.at("music.wav");
    EXPECT_EQ(first->size(), whole.size());
    std::string start(100, '\0');
    ASSERT_EQ(second->read(start.data(), start.size()), start.size());
    EXPECT_EQ(read_all(*first), whole);
    EXPECT_EQ(first->position(), whole.size());

    ASSERT_TRUE(first->seek(44));
    std::string looped(1000, '\0');
    ASSERT_EQ(first->read(looped.data(), looped.size()), looped.size());
    EXPECT_EQ(looped, whole.substr(44, 1000));
    EXPECT_FALSE(first->seek(whole.size() + 1));
    EXPECT_EQ(start, whole.substr(0, 100));
}

/// The sound device plays music read from the file, as a loop and on a channel; once the file has gone, it
/// plays what it had opened and refuses a new playing.
TEST(StreamedSound, PlaysOnTheSoundDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto stored = std::make_unique<SoundBundle>();
    const engine::Sound music = engine::Bundle::open(stored->folder.path() / "sounds.bundle").sound("music");
    const auto mixer = engine::open_sound_device();
    const engine::Mixer::Voice looping = mixer->play(music, 1, true);
    EXPECT_NE(looping, 0u);
    EXPECT_NE(mixer->play(music, 1, false), 0u);
    stored.reset();
    EXPECT_EQ(mixer->play(music, 1, false), 0u);
    mixer->stop(looping);
}

} // namespace
