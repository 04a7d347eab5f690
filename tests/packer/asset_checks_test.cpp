/*
 * Checks that the packer refuses content in which something named is missing. One test reads the
 * real content into a catalogue once and takes single entries out of it, so its cases share that
 * catalogue and each must leave it whole. The other builds a small folder for each case and
 * compares the complaint that packing it gives.
 */
#include "packer/asset_checks.h"

#include "content_fixture.h"

namespace {

using testing::HasSubstr;

TEST(AssetChecks, ACardNeedsItsPicturesControllersAndSounds) {
    const std::filesystem::path content = testing::source_folder() / "content";
    packer::Catalog catalog = packer::read_content(content);
    const std::pair<std::string, std::string> cases[] = {{"players_front", "Player_48_LEFT.png"},
                                                         {"player_20", "Player_20_Die_left.controller"},
                                                         {"player_1", "player_1_sound_hit.wav"}};
    for (const auto& [bundle, entry] : cases) {
        // The entry leaves the map as a node, name and asset together, and the insert below puts
        // the same node back. Without that step the next case would start with two gaps, and the
        // check might complain of the wrong one.
        auto taken = catalog.bundles().at(bundle).extract(entry);
        EXPECT_THAT(
            [&] { packer::check_card_assets(content, catalog); },
            testing::ThrowsMessage<packer::ContentError>(
                AllOf(testing::ContainsRegex("tables/cards/.*xml:[0-9]+: "), HasSubstr("has no " + entry))));
        catalog.bundles().at(bundle).insert(std::move(taken));
    }
}

TEST(AssetChecks, NamedPicturesAndSoundsMustBeWhereTheEngineLooks) {
    const std::string frames =
        "<all>\n<controller name='c'><state><track property='picture' keys='0: gem; 1: ";
    // Path, text and expected complaint, where an empty complaint means that the content is
    // accepted. The folder decides how a name is read: a bare gem is found from animations/shop,
    // while a scene has to write shop/gem.
    const std::string cases[][3] = {
        {"scenes/A.xml", "<scene><image picture='star' pressed_picture='shop/gem'/></scene>", ""},
        {"scenes/A.xml", "<scene><AudioSource clip='shop/ping.wav'/><AudioSource clip='shop/ping'/></scene>",
         ""},
        {"templates/t.xml", "<all><image picture='planet_{n}'/><use template='planet' picture='3'/></all>",
         ""},
        {"animations/shop/a.xml", frames + "star;'/></state></controller></all>", ""},
        {"scenes/A.xml", "<scene>\n\n<image picture='gem'/></scene>", "scenes/A.xml:3: there is no gem.png"},
        {"templates/t.xml", "<all>\n<AudioSource clip='star'/></all>",
         "templates/t.xml:2: there is no star.wav"},
        {"animations/shop/a.xml", frames + "moon'/></state></controller></all>",
         "animations/shop/a.xml:2: there is no moon.png"},
        {"animations/shop/a.xml", "<template name='t'><image picture='shop/star'/></template>",
         "animations/shop/a.xml:1: there is no shop/star.png"},
    };
    for (const auto& [path, text, complaint] : cases) {
        const ContentFolder folder({
            {"art/builtin/star.svg", svg("")},
            {"art/shop/gem.svg", svg("")},
            {"sounds/shop/s.xml",
             "<sounds><sound name='ping'><tone pitch='A5' length='0.1'/></sound></sounds>"},
            {path, text},
        });
        EXPECT_EQ(folder.refusal(), complaint) << text;
    }
}

} // namespace
