#pragma once

#include <cstddef>

namespace engine {

/// Hands the memory that the game has freed back to the system, which malloc's heaps would otherwise keep.
class HeapReturn {
public:
    /// Once the game holds this much more than the last hand-back left, it hands back again, though not
    /// within 20 s of the last.
    static constexpr size_t worth_handing_back = 8 << 20;

    /// A new scene has come; what the last one left is handed back once the new one has settled.
    void scene_changed(long frame);
    /// Called once a frame.
    void tick(long frame);
    /// How many times memory was handed back.
    int handed_back() const { return handed_back_; }

    /// The bytes of memory that the game holds.
    static size_t resident_bytes();

private:
    void hand_back();

    long settle_at_ = 0;
    long handed_back_at_ = 0;
    size_t resident_after_ = 0;
    int handed_back_ = 0;
};

} // namespace engine
