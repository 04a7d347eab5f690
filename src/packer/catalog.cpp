/*
 * Collects sources under bundle and entry name, each with the conversion it needs later and the
 * place it came from. The typed methods append the file extension and everything ends in one
 * helper that refuses duplicates. Since the extension is part of the key, a picture and a sound of
 * the same name can share a bundle.
 */
#include "packer/catalog.h"

namespace packer {
namespace {

// Looks before inserting, because emplace would silently keep the first asset and drop the second.
// The error is raised at the newcomer's origin and quotes the earlier one.
void add(Assets& assets, const std::string& entry, Asset asset) {
    if (const auto first = assets.find(entry); first != assets.end()) {
        throw ContentError(asset.origin,
                           "\"" + entry + "\" already comes from " + first->second.origin.text());
    }
    assets.emplace(entry, std::move(asset));
}

} // namespace

void Catalog::add_picture(const std::string& bundle, const std::string& name, std::string svg,
                          Origin origin) {
    // Indexing creates the bundle on first use, so bundles need no registration.
    add(bundles_[bundle], name + ".png", {Conversion::RenderSvg, std::move(svg), std::move(origin)});
}

void Catalog::add_sound(const std::string& bundle, const std::string& name, std::string recipe,
                        Origin origin) {
    add(bundles_[bundle], name + ".wav", {Conversion::Synthesise, std::move(recipe), std::move(origin)});
}

void Catalog::add_controller(const std::string& bundle, const std::string& name, std::string xml,
                             Origin origin) {
    add_file(bundle, name + ".controller", std::move(xml), std::move(origin));
}

void Catalog::add_prefab(const std::string& bundle, const std::string& name, std::string xml, Origin origin) {
    add_file(bundle, name + ".prefab", std::move(xml), std::move(origin));
}

void Catalog::add_text(const std::string& bundle, const std::string& name, std::string xml, Origin origin) {
    add_file(bundle, name + ".xml", std::move(xml), std::move(origin));
}

void Catalog::add_file(const std::string& bundle, const std::string& entry, std::string bytes,
                       Origin origin) {
    add(bundles_[bundle], entry, {Conversion::Copy, std::move(bytes), std::move(origin)});
}

void Catalog::add_loose_file(const std::string& path, std::string bytes, Origin origin) {
    // Loose files have a map of their own, so their paths cannot clash with entries of a bundle.
    add(loose_files_, path, {Conversion::Copy, std::move(bytes), std::move(origin)});
}

const Asset* Catalog::find(const std::string& bundle, const std::string& entry) const {
    // Uses find rather than indexing, so that asking for an unknown bundle does not create an
    // empty one.
    const auto assets = bundles_.find(bundle);
    if (assets == bundles_.end()) {
        return nullptr;
    }
    const auto asset = assets->second.find(entry);
    return asset == assets->second.end() ? nullptr : &asset->second;
}

} // namespace packer
