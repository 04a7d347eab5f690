/*
 * Finds assets that the game would ask for in vain. check_card_assets goes from the card table to
 * a fixed set of names for each card, while check_asset_names goes through the XML of scenes,
 * templates, controllers and prefabs and looks up the pictures and clips they mention. The latter
 * throws at the first one missing, with the closest origin it knows.
 */
#include "packer/asset_checks.h"

#include "packer/placeholders.h"
#include "packer/references.h"
#include "packer/table_files.h"
#include "packer/xml_file.h"
#include "support/text.h"

namespace packer {
namespace {

/// Bundle and entry of all that the game loads for a card.
constexpr std::pair<const char*, const char*> card_assets[] = {
    {"player_{id}", "Player_{id}.png"},
    {"player_{id}", "Player_{id}_LEFT.png"},
    {"player_{id}", "Player_{id}_Card_idle.controller"},
    {"player_{id}", "Player_{id}_Walk_left.controller"},
    {"player_{id}", "Player_{id}_Attack_left.controller"},
    {"player_{id}", "Player_{id}_Die_left.controller"},
    {"player_{id}", "player_{id}_sound_voice.wav"},
    {"player_{id}", "player_{id}_sound_hit.wav"},
    {"player_{id}", "player_{id}_sound_die.wav"},
    {"players_front", "Player_{id}_LEFT.png"},
    {"players_body", "Player_{id}.png"},
};

/// A picture or sound that an element asks for.
struct Mention {
    std::string name;
    // Includes the dot. It points to a string literal, so it needs no owner.
    const char* extension;
};

std::vector<Mention> mentions_of(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "use" || kind == "template" || kind == "define") {
        return {}; // Their attributes are parameters, whatever they are called.
    }
    // An element without one of these attributes gives an empty name here, which the erasure below
    // takes out.
    std::vector<Mention> mentions = {{element.attribute("picture").value(), ".png"},
                                     {element.attribute("pressed_picture").value(), ".png"},
                                     {element.attribute("clip").value(), ".wav"}};
    if (kind == "track" && std::string_view(element.attribute("property").value()) == "picture") {
        for (const std::string& key : support::split(element.attribute("keys").value(), ';')) {
            // What follows the last colon is the picture: 0:star; 1:moon yields star and moon.
            mentions.push_back({std::string(support::trim(support::split(key, ':').back())), ".png"});
        }
    }
    std::erase_if(mentions, [](const Mention& mention) {
        // A name with braces still waits for its parameters, so there is nothing to look up yet.
        return mention.name.empty() || mention.name.find_first_of("{}") != std::string::npos;
    });
    return mentions;
}

/// Looks where the engine will: in the bundle that the name spells out, or else in `bundle` and the built-in
/// one.
bool exists(const Mention& mention, const std::string& bundle, const Catalog& catalog) {
    // The extension may be left out: for a picture, star and star.png both become star.png.
    const std::string entry =
        mention.name + (mention.name.ends_with(mention.extension) ? "" : mention.extension);
    if (const auto slash = entry.find('/'); slash != entry.npos) {
        // The picture ui/star is sought as star.png in bundle ui and nowhere else. Only the first
        // slash parts the name, so later ones stay in the entry.
        return catalog.find(entry.substr(0, slash), entry.substr(slash + 1));
    }
    return catalog.find(bundle, entry) || catalog.find(builtin_bundle, entry);
}

void check_mentions(const std::string& bundle, const Asset& asset, bool is_whole_file,
                    const Catalog& catalog) {
    const XmlFile file(asset.source, asset.origin);
    // Selects every element at any depth, the root included.
    for (const pugi::xpath_node& found : file.root().select_nodes("//*")) {
        for (const Mention& mention : mentions_of(found.node())) {
            if (!exists(mention, bundle, catalog)) {
                // An element cut out of a larger file has lost its layout, so only its first line is known.
                throw ContentError(is_whole_file ? file.origin(found.node()) : asset.origin,
                                   "there is no " + mention.name + mention.extension);
            }
        }
    }
}

} // namespace

void check_card_assets(const std::filesystem::path& content, const Catalog& catalog) {
    with_content_errors([&] {
        const References references(catalog);
        const TableFiles cards(content, "cards");
        for (const tables::Element& card : cards.rows()) {
            const Placeholders id = {{"id", card.text("id")}};
            for (const auto& [bundle, entry] : card_assets) {
                // Both halves are patterns: for id 12, the second row of the table asks for
                // Player_12_LEFT.png in bundle player_12.
                references.require_asset(card, fill_placeholders(bundle, id, {}),
                                         fill_placeholders(entry, id, {}));
            }
        }
    });
}

void check_asset_names(const std::filesystem::path& /*content*/, const Catalog& catalog) {
    for (const auto& [bundle, assets] : catalog.bundles()) {
        for (const auto& [entry, asset] : assets) {
            const bool is_whole_file = entry.starts_with("scenes/") || entry.starts_with("templates/");
            // Since check_mentions parses the source as XML, a kind of entry added here has to be
            // XML as well.
            if (is_whole_file || entry.ends_with(".controller") || entry.ends_with(".prefab")) {
                check_mentions(bundle, asset, is_whole_file, catalog);
            }
        }
    }
}

} // namespace packer
