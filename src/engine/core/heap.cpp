#include "engine/core/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace {

/// Pictures, textures and scenes of several MiB come and go with every change of scene. Left to itself,
/// malloc raises the size from which it maps memory apart each time one such block is freed, then keeps the
/// next ones in its heaps, which only grow. A fixed threshold hands them back to the system when freed. The
/// heap then keeps some free room at its end, or each frame would hand memory back and fault it in again.
///
/// Pictures are decoded by a thread for each core, started anew for each frame that needs them, and a server
/// of the game's own answers on threads of its own. Each thread that runs beside others gets a heap of its
/// own, up to eight for each core, and every heap keeps what its threads freed between the blocks that they
/// still hold: with a heap for each of the 48 threads of a game on 15 cores, about 15 MiB. Two heaps are
/// enough for threads that mostly decode or answer; they cost no processor time that can be measured. malloc
/// fixes how many heaps it may make once the ninth is made, so this is set as the program is loaded, before
/// the server or anything else starts a thread.
void give_large_blocks_back() {
    constexpr int mapped_from = 128 << 10, room_kept = 32 << 20, heaps = 2;
    mallopt(M_MMAP_THRESHOLD, mapped_from);
    mallopt(M_TRIM_THRESHOLD, room_kept);
    mallopt(M_ARENA_MAX, heaps);
}

[[maybe_unused]] const bool heaps_set = (give_large_blocks_back(), true);

/// Every scene leaves its pictures, tables and nodes freed all over the heaps, and malloc keeps the pages of
/// free memory below the end of a heap and that room at its end for good. Without handing them back, each
/// scene visited would raise what the game holds until the next scene happens to reuse them. A scene that has
/// stood for this long has made what it needs; handing back then costs a few milliseconds once.
constexpr long settle_frames = 60;

/// A scene goes on freeing after it has settled: a dialog closes, textures idle for a while go, the last
/// scene's routines end. What the game holds is looked at this often, which costs a few microseconds; how
/// much of it is free would cost a walk through all free blocks, up to milliseconds.
constexpr long check_frames = 30;

/// A hand-back costs a frame a few milliseconds, so one that growth calls for waits this long after the last:
/// a battle, whose effects come and go, would otherwise stall a frame every few seconds.
constexpr long least_frames_between = 600;

} // namespace

void HeapReturn::scene_changed(long frame) {
    settle_at_ = frame + settle_frames;
}

void HeapReturn::tick(long frame) {
    // Not while a scene comes up, which the hand-back would slow.
    if (frame == settle_at_ ||
        (frame > settle_at_ && (handed_back_ == 0 || frame >= handed_back_at_ + least_frames_between) &&
         frame % check_frames == 0 &&
         resident_bytes() > resident_after_ + worth_handing_back)) {
        hand_back();
        handed_back_at_ = frame;
    }
}

size_t HeapReturn::resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<size_t>(getpagesize());
}

void HeapReturn::hand_back() {
    malloc_trim(0);
    resident_after_ = resident_bytes();
    ++handed_back_;
}

} // namespace engine
