#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Reads a WAV file in pieces from where it is stored, for one playing.
class SoundReader {
public:
    virtual ~SoundReader() = default;
    /// Up to `bytes` from the position on, and says how many it read.
    virtual size_t read(void* into, size_t bytes) = 0;
    virtual bool seek(size_t position) = 0;
    virtual size_t position() const = 0;
    virtual size_t size() const = 0;
};

/// The bytes of a WAV file, or for a long one, such as music, a way to read it where it is stored, so that
/// it is not held while it plays.
struct SoundFile {
    std::string name;
    /// Empty where `open` is set.
    std::string wav;
    /// Opens the file afresh, or gives none when it cannot.
    std::function<std::unique_ptr<SoundReader>()> open;
};

/// A shared, unchanging sound, or none.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::shared_ptr<const SoundFile> file) : file_(std::move(file)) {}

    explicit operator bool() const { return file_ != nullptr; }
    std::string name() const { return file_ ? file_->name : std::string(); }
    const std::shared_ptr<const SoundFile>& file() const { return file_; }

    bool operator==(const Sound&) const = default;

private:
    std::shared_ptr<const SoundFile> file_;
};

/// Plays any number of sounds at once. Volumes run from 0 to 1.
class Mixer {
public:
    /// Names one playing of a sound. Once that has ended, the calls that take it do nothing; 0 is none.
    using Voice = unsigned;

    virtual ~Mixer() = default;
    virtual Voice play(const Sound& sound, float volume, bool loop) = 0;
    virtual void set_volume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
};

/// The system's sound device, or silence when there is none.
std::unique_ptr<Mixer> open_sound_device();

} // namespace engine
