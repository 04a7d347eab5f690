#pragma once

#include <map>

#include "client/core/game.h"

namespace client {

/// Takes assets out of the downloaded bundles. One ordinary bundle is open at a time, beside the four that
/// whole screens read. An asset that is missing is logged as an error and given as none.
class AssetBundleHandler : public Singleton<AssetBundleHandler> {
public:
    /// None when the bundle is not on the device or damaged.
    Bundle LoadAssetBundle(const std::string& name);
    /// Closes a bundle; what was taken from it stays valid.
    void release(const std::string& name);
    /// One of the four kept bundles, if it has been opened already; it is not opened for this.
    Bundle kept(const std::string& name) const;

    // Cards. All but the first two need the card's own bundle: `GameFileDownloader::download_Player`.
    Picture Load_Players_Front(int card_id);
    Picture player_body(int card_id);
    Picture LoadPlayerTexture2D(int card_id);
    Picture LoadActiveTouchedPlayerCard(int card_id);
    Controller LoadRuntimeAnimatorController(int card_id) { return card_controller(card_id, "Card_idle"); }
    Controller LoadRuntimeAnimatorController_Walk(int card_id) {
        return card_controller(card_id, "Walk_left");
    }
    Controller LoadRuntimeAnimatorController_Die(int card_id) { return card_controller(card_id, "Die_left"); }
    Controller LoadRuntimeAnimatorController_Att(int card_id) {
        return card_controller(card_id, "Attack_left");
    }
    /// `cliptyp` is "die", "hit" or "voice".
    Sound LoadPlayerSoundFromBundle(int card_id, const std::string& cliptyp);

    // Battle.
    Picture SkillIconsLoad(const std::string& name) { return picture("skill_icons", name); }
    Sound LoadSoundFromBundle(const std::string& name) { return sound("sounds", name); }
    Template LoadExplosions(const std::string& name) { return prefab("asset_explosions", name); }

    // Story.
    std::string LoadXmlStoryTextFiles(int story);
    Picture StoryImageFiles(int story, const std::string& image);
    /// Music that several stories share lies in the bundle "sounds".
    Sound StoryMusikFiles(int story, const std::string& musik);
    Template StoryPrefabFiles(int story, const std::string& name);
    Picture Load_StoryMissionsImage(const std::string& name) { return picture("storymissions", name); }

    // Menus.
    Picture Load_MenueAsset(const std::string& name) { return picture("menu_assets", name); }
    Template Load_TutorialPrefabAsset(const std::string& name) { return prefab("tutorial_asset", name); }
    Picture Load_ShopAsset(const std::string& name) { return picture("shop_asset", name); }
    Controller Load_ShopAssetAnim(const std::string& name) { return controller("shop_asset", name); }
    Controller Load_UI_Annimations(const std::string& name) { return controller("ui_animations", name); }
    /// `part` is "back" or "front".
    Picture Load_Ufo(int id, const std::string& part);
    Picture Load_Planet(const std::string& name) { return picture("planet_asset", name); }

    /// The text of a content table. An error when it is not there.
    std::string LoadXmlFiles(const std::string& name) { return text("xml_files", name); }

    Picture picture(const std::string& bundle, const std::string& name);
    Sound sound(const std::string& bundle, const std::string& name);
    Controller controller(const std::string& bundle, const std::string& name);
    Template prefab(const std::string& bundle, const std::string& name);

private:
    Controller card_controller(int card_id, const char* motion);
    std::string text(const std::string& bundle, const std::string& name);

    Bundle myLoadedAssetbundle;
    std::map<std::string, Bundle> kept_;
};

inline AssetBundleHandler& bundles() {
    return AssetBundleHandler::GetInstance();
}

std::string card_bundle(int card_id);
std::string story_bundle(int mission_id);

/// Letters, digits, "_" and "-" only, so that a name from outside cannot lead out of the data folder.
bool is_bundle_name(std::string_view name);

/// "AssetData" in the data folder.
std::filesystem::path asset_folder();
std::filesystem::path bundle_file(const std::string& name);

} // namespace client
