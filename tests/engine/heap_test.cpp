// The game hands freed memory back to the system, and its threads share few heaps.

#include "engine/core/heap.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <stdio.h>
#include <unistd.h>

#include <barrier>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// The second number in statm counts resident pages, so the first is read only to get past it. With
// pages of 4096 bytes, 25600 of them make 100 MiB.
double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

// Counts the opening heap tags in the XML report that malloc_info writes.
int heaps_in_use() {
    char* text = nullptr;
    size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    malloc_info(0, report);
    // The stream sets text and length when it is flushed or closed, so both are read only after
    // this.
    fclose(report);
    const std::string info(text, length);
    // The stream's buffer belongs to the caller; info holds a copy by now.
    free(text);
    int heaps = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1)) {
        ++heaps;
    }
    return heaps;
}

#ifdef __SANITIZE_ADDRESS__
// GTEST_SKIP returns from the function it stands in, so this has to be a macro: from a helper
// function it would not leave the test.
#define SKIP_UNDER_SANITIZER() GTEST_SKIP() << "the sanitizer has a heap of its own"
#else
#define SKIP_UNDER_SANITIZER()
#endif

TEST(Heap, ThreadsThatAllocateAtOnceShareTwoHeaps) {
    SKIP_UNDER_SANITIZER();
    constexpr int threads = 16;
    // Sixteen threads and the test itself make seventeen arrivals; with one fewer the count could
    // start before the last thread holds its blocks.
    std::barrier all_hold(threads + 1), all_counted(threads + 1);
    int counted = 0;
    {
        std::vector<std::jthread> allocating;
        for (int thread = 0; thread < threads; ++thread) {
            allocating.emplace_back([&] {
                std::vector<std::unique_ptr<char[]>> held;
                for (int block = 0; block < 100; ++block) {
                    held.push_back(std::make_unique<char[]>(1000));
                }
                all_hold.arrive_and_wait();
                all_counted.arrive_and_wait();
            });
        }
        // Every thread holds its blocks while the heaps are counted.
        all_hold.arrive_and_wait();
        counted = heaps_in_use();
        all_counted.arrive_and_wait();
    }
    EXPECT_LE(counted, 2);
}

TEST(Heap, FreedMemoryBetweenBlocksInUseIsHandedBackOnceEachTimeMuchIsFreed) {
    SKIP_UNDER_SANITIZER();
    HeapReturn heap;
    long frame = 1;
    const auto play_until = [&](long last) {
        for (; frame <= last; ++frame) {
            heap.tick(frame);
        }
    };
    play_until(30);
    const int before = heap.handed_back();

    // Small blocks stay in the heap, and the last one, kept, holds the heap's end where they were.
    std::vector<std::unique_ptr<char[]>> blocks;
    // Allocates 6001 blocks of 4000 bytes, about 23 MiB, and frees all but the last, which the
    // caller must keep. Writing to each block makes its memory resident.
    const auto free_much = [&](double* full = nullptr) {
        for (int block = 0; block <= 6000; ++block) {
            blocks.push_back(std::make_unique<char[]>(4000));
            blocks.back()[0] = 1;
        }
        auto last = std::move(blocks.back());
        // Measured before the blocks are cleared, so this is the peak.
        if (full) {
            *full = resident_mib();
        }
        blocks.clear();
        return last;
    };
    double full = 0;
    const auto kept = free_much(&full);
    // Counted from frame 30, 20 s at thirty frames a second end at frame 630.
    play_until(629);
    EXPECT_EQ(heap.handed_back(), before) << "within 20 s of the last";
    play_until(630);
    EXPECT_EQ(heap.handed_back(), before + 1);
    EXPECT_LT(resident_mib(), full - 16);

    play_until(1300);
    EXPECT_EQ(heap.handed_back(), before + 1) << "nothing more was freed";
    // Frame 1300 has been played and 20 s are long past, so only the look once a second is
    // awaited: the next multiple of 30 is 1320.
    const auto kept_too = free_much();
    play_until(1319);
    EXPECT_EQ(heap.handed_back(), before + 1) << "looked at more often than once a second";
    play_until(1320);
    EXPECT_EQ(heap.handed_back(), before + 2);

    // The scene changes at frame 1321. The next call plays through 1380, and the one after it
    // plays 1381 alone, sixty frames after the change and with no 20 s wait.
    heap.scene_changed(frame);
    play_until(frame + 59);
    EXPECT_EQ(heap.handed_back(), before + 2);
    play_until(frame);
    EXPECT_EQ(heap.handed_back(), before + 3) << "a new scene that has settled";
}

} // namespace
} // namespace engine
