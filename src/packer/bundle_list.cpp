/*
 * Writes the download list that tells devices which bundles exist. Names starting with "player_"
 * go to one array and the rest to the other, while the built-in bundle is skipped. The same prefix
 * test picks the folder in bundle_path, so list and folder cannot disagree.
 */
#include "packer/bundle_list.h"

#include <boost/json.hpp>

#include "packer/catalog.h"

namespace packer {
namespace {

bool is_card_bundle(const std::string& name) {
    return name.starts_with("player_");
}

const char* list_of(const std::string& name) {
    return is_card_bundle(name) ? "Player_Assets" : "Battle_Assets";
}

/// Devices only ask whether a version differs, so the start of the hash serves. It is never 0.
int version_of(const PackedBundle& bundle) {
    // Seven hex digits are at most 268435455, so the sum still fits an int; eight digits could
    // make stoi throw.
    return 1 + std::stoi(bundle.sha256.substr(0, 7), nullptr, 16);
}

} // namespace

std::filesystem::path bundle_path(const std::string& name) {
    return std::filesystem::path(name == builtin_bundle ? "" : list_of(name)) / (name + ".bundle");
}

std::string bundle_list(const std::vector<PackedBundle>& bundles) {
    boost::json::object lists{{"Player_Assets", boost::json::array()},
                              {"Battle_Assets", boost::json::array()}};
    for (const PackedBundle& bundle : bundles) {
        if (bundle.name == builtin_bundle) {
            continue;
        }
        // Card and story bundles get "need": false, all others true.
        const bool fetched_on_demand = is_card_bundle(bundle.name) || bundle.name.starts_with("story_");
        lists[list_of(bundle.name)].as_array().push_back(boost::json::object{
            {"name", bundle.name},
            {"version", version_of(bundle)},
            {"size", bundle.size},
            {"pfad", "AssetData/" + bundle_path(bundle.name).generic_string()},
            {"sha256", bundle.sha256},
            {"need", !fetched_on_demand},
        });
    }
    return boost::json::serialize(lists) + "\n";
}

} // namespace packer
