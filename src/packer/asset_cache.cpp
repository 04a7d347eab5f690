/*
 * Stores converted assets as files named by a SHA-256 of the source and the converter's code hash,
 * so a change to either leads to a new file. The constructor works out all keys, and
 * convert_missing then makes the files that bytes_of reads. Assets that are merely copied bypass
 * the folder.
 */
#include "packer/asset_cache.h"

#include "packer/parallel.h"
#include "packer/sound/recipe_reader.h"
#include "packer/sound/synthesiser.h"
#include "packer/source_files.h"
#include "packer/svg_renderer.h"
#include "support/crypto.h"
#include "support/files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// The build hashes the code of each converter, so that changing one redoes all that it has made.
std::string_view converter_version(Conversion conversion) {
    switch (conversion) {
        case Conversion::RenderSvg:
            return PICTURE_CODE_HASH;
        case Conversion::Synthesise:
            return SOUND_CODE_HASH;
        default:
            return "";
    }
}

std::string convert(const Asset& asset) {
    if (asset.conversion == Conversion::RenderSvg) {
        return render_svg(asset.source, asset.origin);
    }
    // Whatever is not an SVG is taken for a sound recipe, so a copied asset must not get here;
    // converted_by_key_ leaves those out.
    const XmlFile recipe(asset.source, asset.origin);
    return sound::synthesise(sound::read_recipe(recipe, recipe.root()));
}

} // namespace

AssetCache::AssetCache(fs::path folder, const Catalog& catalog) : folder_(std::move(folder)) {
    for (const auto& [bundle, assets] : catalog.bundles()) {
        for (const auto& [entry, asset] : assets) {
            const std::string key =
                support::sha256_hex(asset.source + std::string(converter_version(asset.conversion)));
            // Keyed by address: the catalog must outlive the cache, and key_of needs its own
            // assets, not copies.
            keys_.emplace(&asset, key);
            if (asset.conversion != Conversion::Copy) {
                // Assets with equal source and conversion share a key. The first stands for all,
                // so no two jobs in convert_missing write the same file.
                converted_by_key_.emplace(key, &asset);
            }
        }
    }
}

int AssetCache::convert_missing() const {
    std::vector<const Asset*> missing;
    for (const auto& [key, asset] : converted_by_key_) {
        if (!fs::exists(folder_ / key)) {
            missing.push_back(asset);
        }
    }
    for_each_in_parallel(missing, [this](const Asset* asset) {
        support::write_file(folder_ / key_of(*asset), convert(*asset));
    });
    return static_cast<int>(missing.size());
}

std::string AssetCache::bytes_of(const Asset& asset) const {
    return asset.conversion == Conversion::Copy ? asset.source : read_source(folder_ / key_of(asset));
}

void AssetCache::remove_unused() const {
    for (const fs::path& file : files_below(folder_)) {
        // Results of an older source or converter have names that are no longer keys. Any other
        // file in the folder goes too.
        if (!converted_by_key_.contains(file.filename().string())) {
            fs::remove(file);
        }
    }
}

} // namespace packer
