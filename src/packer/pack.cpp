/*
 * Drives a whole run. read_content fills one catalog from the sources in turn, resolves the links
 * between drawings and lets the checks inspect the result; pack then converts the assets, writes
 * bundles and loose files, tidies up and sums up the report. An error thrown while reading,
 * checking or converting ends the run before the output folder's bundles are touched.
 */
#include "packer/pack.h"

#include "packer/asset_cache.h"
#include "packer/asset_checks.h"
#include "packer/nested_pictures.h"
#include "packer/output_folder.h"
#include "packer/parallel.h"
#include "packer/shared_drawings.h"
#include "packer/sources.h"
#include "packer/table_checks.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

using Source = void (*)(const fs::path& content, Catalog& catalog);
using Check = void (*)(const fs::path& content, const Catalog& catalog);

// clang-format off
const std::vector<Source> sources = {
    add_art,
    add_sounds,
    add_animations,
    add_characters,
    add_tables,
    add_stories,
    add_scenes,
    add_pages,
    add_fonts,
};

// These run once all sources are in and all drawings are resolved, so they can compare any part of
// the catalog with any other.
const std::vector<Check> checks = {
    check_tables,
    check_stories,
    check_card_assets,
    check_asset_names,
};
// clang-format on

} // namespace

Catalog read_content(const fs::path& content) {
    if (!fs::is_directory(content)) {
        throw ContentError({content}, "there is no such folder");
    }
    Catalog catalog;
    for (const Source add : sources) {
        add(content, catalog);
    }
    // Comes before nesting, so that a nested picture brings its shared elements along and their
    // ids are confined with its own.
    embed_shared_drawings(content, catalog);
    nest_pictures(catalog);
    for (const Check check : checks) {
        check(content, catalog);
    }
    return catalog;
}

PackReport pack(const PackFolders& folders) {
    const Catalog catalog = read_content(folders.content);
    const bool private_cache = folders.shared_cache.empty();
    const AssetCache cache(private_cache ? folders.out / ".cache" : folders.shared_cache, catalog);
    PackReport report;
    report.assets_converted = cache.convert_missing();

    OutputFolder out(folders.out);
    std::vector<PackedBundle> bundles;
    for (const auto& [name, assets] : catalog.bundles()) {
        // All elements exist before the threads start, and each thread replaces just its own, so
        // no lock is needed and the list keeps the catalog's order whichever bundle finishes
        // first.
        bundles.emplace_back().name = name;
    }
    for_each_in_parallel(bundles, [&](PackedBundle& bundle) {
        bundle = out.write_bundle(bundle.name, catalog.bundles().at(bundle.name), cache);
    });
    for (const auto& [path, asset] : catalog.loose_files()) {
        out.write_file(path, asset.source);
    }
    out.write_file("bundles.json", bundle_list(bundles));
    out.remove_leftovers();
    // A shared cache is not pruned, because entries unused here may serve another checkout.
    if (private_cache) {
        cache.remove_unused();
    }

    report.bundles_written = out.bundles_written();
    report.bundles = static_cast<int>(bundles.size());
    for (const PackedBundle& bundle : bundles) {
        report.total_bytes += bundle.size;
    }
    for (const auto& [name, assets] : catalog.bundles()) {
        for (const auto& [entry, asset] : assets) {
            report.sources.insert(asset.origin.file);
        }
    }
    for (const auto& [path, asset] : catalog.loose_files()) {
        report.sources.insert(asset.origin.file);
    }
    // An asset whose origin names no file adds an empty path, which is no source to report.
    report.sources.erase(fs::path());
    return report;
}

} // namespace packer
