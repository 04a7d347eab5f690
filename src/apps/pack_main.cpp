/*
 * Packs the content sources into bundles in one run, reports what was written and leaves a stamp
 * for the build if asked to, ending with 1 when the packing or the stamp throws.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "packer/depfile.h"
#include "packer/pack.h"
#include "support/build_info.h"

int main(int argc, char** argv) {
    packer::PackFolders folders;
    std::filesystem::path stamp;
    CLI::App app("Turns Tavrinel's content sources into bundles.", "tavrinel-pack");
    app.set_version_flag("--version", support::game_version());
    app.add_option("--content", folders.content, "The folder of the sources")->required()->type_name("DIR");
    app.add_option("--out", folders.out, "The folder for the packed content")->required()->type_name("DIR");
    // A --cache on the command line wins over the environment variable, and neither is required.
    app.add_option("--cache", folders.shared_cache, "A cache of pictures and sounds that checkouts can share")
        ->envname("TAVRINEL_PACK_CACHE")
        ->type_name("DIR");
    app.add_option(
           "--stamp", stamp,
           "After a run that succeeded, this file is touched, and the file of its name and \".d\" lists "
           "what the content was made from, for the build to pack again only when one of them changes")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    try {
        const packer::PackReport report = packer::pack(folders);
        // A run that writes no bundle prints nothing. The division turns bytes into MiB: 5,242,880
        // bytes show as 5.0.
        if (report.bundles_written > 0) {
            fmt::print("Packed {} of {} bundles ({} assets made anew); {:.1f} MiB in all.\n",
                       report.bundles_written, report.bundles, report.assets_converted,
                       static_cast<double>(report.total_bytes) / (1 << 20));
        }
        // Comes after the packing, since an exception there skips it: the stamp stays as it was,
        // and the build does not take a failed run for a finished one.
        if (!stamp.empty()) {
            packer::write_stamp(folders, report, stamp);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
