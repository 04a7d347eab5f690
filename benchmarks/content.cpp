/*
 * Packs the content folder twice into one temporary folder, timing both runs, and checks the size
 * of the bundles.
 */
#include "bench.h"
#include "packer/pack.h"
#include "testing/folders.h"

namespace {

const bench::Benchmark content("content", [](const bench::Arguments&) {
    const testing::TempFolder out;
    const packer::PackFolders folders{testing::source_folder() / "content", out.path()};
    packer::PackReport report;
    const auto seconds_of_packing = [&] {
        return bench::milliseconds_of([&] { report = packer::pack(folders); }) / 1000;
    };

    bench::at_most("Packing all content", seconds_of_packing(), 60, "s");
    // Must come second: it needs the first run's output in place. The size below is from this
    // run's report.
    bench::at_most("Packing when nothing has changed", seconds_of_packing(), 1, "s");
    bench::at_most("All bundles together", static_cast<double>(report.total_bytes) / (1 << 20), 60, "MiB");
});

} // namespace
