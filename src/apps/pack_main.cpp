#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "packer/pack.h"
#include "support/build_info.h"

int main(int argc, char** argv) {
    packer::PackFolders folders;
    CLI::App app("Turns Tavrinel's content sources into bundles.", "tavrinel-pack");
    app.set_version_flag("--version", support::game_version());
    app.add_option("--content", folders.content, "The folder of the sources")->required()->type_name("DIR");
    app.add_option("--out", folders.out, "The folder for the packed content")->required()->type_name("DIR");
    app.add_option("--cache", folders.shared_cache, "A cache of pictures and sounds that checkouts can share")
        ->envname("TAVRINEL_PACK_CACHE")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    try {
        const packer::PackReport report = packer::pack(folders);
        if (report.bundles_written > 0) {
            fmt::print("Packed {} of {} bundles ({} assets made anew); {:.1f} MiB in all.\n",
                       report.bundles_written, report.bundles, report.assets_converted,
                       static_cast<double>(report.total_bytes) / (1 << 20));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
