/*
 * Turns a bundle name into a file in the data folder, opens it and takes single assets out of it.
 * The getters build a bundle name and an asset name and hand both to `picture`, `sound`,
 * `controller`, `prefab` or `text`, which go through `LoadAssetBundle`. An opened bundle stays in
 * `kept_` or in the one slot `myLoadedAssetbundle`, which the next ordinary bundle takes over.
 */
#include "client/core/state/asset_bundle_handler.h"

#include <algorithm>

#include "support/log.h"

namespace client {

namespace {

// A name in this list gets its own entry in `kept_`, so opening a card or story bundle does not
// push it out.
constexpr std::string_view kept_bundles[] = {"skill_icons", "players_front", "players_body",
                                             "runtime_assets"};

// Hands the asset on unchanged. One that is none is logged and still returned, so the caller has
// to cope with it.
template <class Asset>
Asset reported(Asset asset, const std::string& bundle, const std::string& name) {
    if (!asset) {
        support::log::error("{}: no asset \"{}\" in the bundle {}", world().scene_name(), name, bundle);
    }
    return asset;
}

} // namespace

std::string card_bundle(int card_id) {
    return fmt::format("player_{}", card_id);
}

std::string story_bundle(int mission_id) {
    return fmt::format("story_{}", mission_id);
}

bool is_bundle_name(std::string_view name) {
    // The letter is an unsigned char because `std::isalnum` is undefined for negative values. A
    // name such as "../x" fails at its first dot.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-';
    });
}

std::filesystem::path asset_folder() {
    return game().options.data_folder / "AssetData";
}

std::filesystem::path bundle_file(const std::string& name) {
    // The underscore decides: "player_12" lies in "Player_Assets", while "players_front" does not
    // match and lies in "Battle_Assets".
    const char* folder = name.starts_with("player_") ? "Player_Assets" : "Battle_Assets";
    return asset_folder() / folder / (name + std::string(Bundle::extension));
}

Bundle AssetBundleHandler::LoadAssetBundle(const std::string& name) {
    if (!is_bundle_name(name)) {
        return {};
    }
    // A reference, so that the assignment below replaces the held bundle itself. For a kept name
    // asked for the first time, `kept_[name]` makes an empty entry, which is then filled.
    Bundle& slot = std::ranges::count(kept_bundles, name) > 0 ? kept_[name] : myLoadedAssetbundle;
    // A slot that already bears the name is used as it is. Taking turns between two ordinary
    // bundles opens a file at each change.
    if (slot.name() != name) {
        slot = Bundle::open(bundle_file(name));
    }
    return slot;
}

Bundle AssetBundleHandler::kept(const std::string& name) const {
    const auto found = kept_.find(name);
    return found == kept_.end() ? Bundle() : found->second;
}

void AssetBundleHandler::release(const std::string& name) {
    kept_.erase(name);
    if (myLoadedAssetbundle.name() == name) {
        myLoadedAssetbundle = {};
    }
}

Picture AssetBundleHandler::Load_Players_Front(int card_id) {
    return picture("players_front", fmt::format("Player_{}_LEFT", card_id));
}

Picture AssetBundleHandler::player_body(int card_id) {
    return picture("players_body", fmt::format("Player_{}", card_id));
}

// The same asset name as in `Load_Players_Front`, but out of the card's own bundle instead of the
// shared "players_front".
Picture AssetBundleHandler::LoadPlayerTexture2D(int card_id) {
    return picture(card_bundle(card_id), fmt::format("Player_{}_LEFT", card_id));
}

Picture AssetBundleHandler::LoadActiveTouchedPlayerCard(int card_id) {
    return picture(card_bundle(card_id), fmt::format("Player_{}", card_id));
}

Controller AssetBundleHandler::card_controller(int card_id, const char* motion) {
    return controller(card_bundle(card_id), fmt::format("Player_{}_{}", card_id, motion));
}

Sound AssetBundleHandler::LoadPlayerSoundFromBundle(int card_id, const std::string& cliptyp) {
    return sound(card_bundle(card_id), fmt::format("player_{}_sound_{}.wav", card_id, cliptyp));
}

std::string AssetBundleHandler::LoadXmlStoryTextFiles(int story) {
    return text(story_bundle(story), "StoryController");
}

Picture AssetBundleHandler::StoryImageFiles(int story, const std::string& image) {
    return picture(story_bundle(story), image);
}

Sound AssetBundleHandler::StoryMusikFiles(int story, const std::string& musik) {
    // Asks the bundle directly and not through `sound`, so music missing here is not logged; only
    // a miss in "sounds" is. That second look puts "sounds" into the ordinary slot in place of the
    // story's bundle.
    const Sound own = LoadAssetBundle(story_bundle(story)).sound(musik);
    return own ? own : LoadSoundFromBundle(musik);
}

Template AssetBundleHandler::StoryPrefabFiles(int story, const std::string& name) {
    return prefab(story_bundle(story), name);
}

Picture AssetBundleHandler::Load_Ufo(int id, const std::string& part) {
    return picture("ufo_asset", fmt::format("ufo_{}_{}", id, part));
}

Picture AssetBundleHandler::picture(const std::string& bundle, const std::string& name) {
    return reported(LoadAssetBundle(bundle).picture(name), bundle, name);
}

Sound AssetBundleHandler::sound(const std::string& bundle, const std::string& name) {
    return reported(LoadAssetBundle(bundle).sound(name), bundle, name);
}

Controller AssetBundleHandler::controller(const std::string& bundle, const std::string& name) {
    return reported(LoadAssetBundle(bundle).controller(name), bundle, name);
}

Template AssetBundleHandler::prefab(const std::string& bundle, const std::string& name) {
    return reported(LoadAssetBundle(bundle).prefab(name), bundle, name);
}

std::string AssetBundleHandler::text(const std::string& bundle, const std::string& name) {
    std::optional<std::string> found = LoadAssetBundle(bundle).text(name);
    // Unlike the other kinds of asset, a missing text ends in an exception, not in a log line.
    if (!found) {
        throw Error("no text \"{}\" in the bundle {}", name, bundle);
    }
    return std::move(*found);
}

} // namespace client
