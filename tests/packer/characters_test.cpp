/*
 * Tests the cards' figures, from the look in looks.xml to the drawn picture. The tests on the real
 * content fill a catalogue in memory, where a picture is still SVG text, and only the sheet test
 * renders it. The test of faulty looks packs a tiny content folder of its own instead. The sheet
 * test also leaves cards.png in the shots folder, for a person to look at.
 */
#include <fmt/core.h>

#include <regex>
#include <set>

#include "content_fixture.h"
#include "packer/characters/looks.h"
#include "packer/parallel.h"
#include "packer/sources.h"
#include "packer/svg_renderer.h"
#include "support/crypto.h"

namespace {

using testing::HasSubstr;

// Set while the program starts, before a test runs, so source_folder() has to work without any
// set-up by a test.
const std::filesystem::path content = testing::source_folder() / "content";

packer::Catalog all_characters() {
    packer::Catalog catalog;
    packer::add_characters(content, catalog);
    return catalog;
}

TEST(Characters, EveryCardHasItsPicturesAndControllersThatShowOnlyThose) {
    const packer::Catalog catalog = all_characters();
    // The range is fixed, so a card numbered 49 would go unchecked until this limit is raised.
    for (int id = 1; id <= 48; ++id) {
        SCOPED_TRACE(id);
        const std::string bundle = fmt::format("player_{}", id);
        const std::string name = fmt::format("Player_{}", id);
        EXPECT_TRUE(catalog.find(bundle, name + ".png"));
        EXPECT_TRUE(catalog.find(bundle, name + "_LEFT.png"));
        EXPECT_TRUE(catalog.find("players_body", name + ".png"));
        EXPECT_TRUE(catalog.find("players_front", name + "_LEFT.png"));

        // Captures the picture name that follows a colon and a space in a list of keys: "0:
        // Player_7_LEFT; 1: ..." gives Player_7_LEFT, as \w stops at the semicolon. It is static
        // so that it is compiled once and not for each controller.
        static const std::regex picture_key(R"(: (Player_\w+))");
        for (const char* action : {"_Card_idle", "_Walk_left", "_Attack_left", "_Die_left"}) {
            const packer::Asset* controller = catalog.find(bundle, name + action + ".controller");
            ASSERT_TRUE(controller) << action;
            std::sregex_iterator key(controller->source.begin(), controller->source.end(), picture_key);
            // A controller without a matching key gives an end iterator at once. The loop below
            // would then check nothing and the test would pass, so this case is caught here.
            EXPECT_NE(key, std::sregex_iterator()) << action << " shows no picture";
            for (; key != std::sregex_iterator(); ++key) {
                // The search is in the card's own bundle, so a picture that lies only in
                // players_front or another card's bundle counts as absent.
                EXPECT_TRUE(catalog.find(bundle, key->str(1) + ".png")) << key->str(1);
            }
        }
    }
}

TEST(Characters, AFaultyLookIsRefusedWithItsLine) {
    // The attributes complete the one look of the folder below. Its hat fills {hat} in figure.svg,
    // so "fez" becomes a reference to a piece that hats.svg lacks, "cap loop" names two pieces of
    // which the second uses itself, and a look without a hat leaves the placeholder unfilled.
    const std::pair<std::string, std::string> cases[] = {
        {R"(race="Ghost" hat="fez")", R"(looks.xml:2: there is no piece "fez")"},
        {R"(race="Ghost" hat="cap loop")", R"(looks.xml:2: the piece "loop" contains itself)"},
        {R"(race="Ghost")", "looks.xml:2: no value for the placeholder {hat}"},
        {R"(race="Elf" hat="cap")", R"(looks.xml:2: there is no race "Elf")"},
    };
    for (const auto& [attributes, complaint] : cases) {
        const ContentFolder folder({
            {"characters/figure.svg", svg(R"(<g id="figure"><use href="#{hat}"/></g>)")},
            {"characters/pieces/hats.svg", svg(R"(<g id="cap"/><g id="loop"><use href="#loop"/></g>)")},
            {"characters/poses.xml", R"(<poses><pose suffix="" bundle="player_{id}"/></poses>)"},
            {"characters/controllers.xml", "<controllers/>"},
            {"characters/looks.xml",
             "<looks><kind name='Rook'/><race name='Ghost'/>\n<look id='1' kind='Rook' " + attributes +
                 "/></looks>"},
        });
        EXPECT_THAT(folder.refusal(), HasSubstr(complaint));
    }
}

TEST(Characters, StandSideBySideOnOneSheet) {
    constexpr int columns = 12;
    constexpr int width = 200;
    constexpr int height = 240;
    const packer::Catalog catalog = all_characters();

    struct Portrait {
        packer::Styling look;
        std::string png;
    };
    std::vector<Portrait> portraits;
    for (const packer::Styling& look : packer::read_looks(content / "characters/looks.xml")) {
        portraits.push_back({look, ""});
    }
    // Rendering is the slow part and runs on several threads. Each call writes to its own portrait
    // and otherwise only reads the catalogue, so no lock is needed; anything shared that is added
    // here would need one.
    packer::for_each_in_parallel(portraits, [&](Portrait& portrait) {
        const std::string name = "Player_" + portrait.look.values.at("id") + "_LEFT.png";
        portrait.png =
            packer::render_svg(catalog.bundles().at("players_front").at(name).source, portrait.look.origin);
    });

    std::string cells;
    std::set<std::string> seen;
    for (int index = 0; const auto& [look, png] : portraits) {
        const std::string& name = look.values.at("name");
        // The set compares whole PNG files, so two cards clash only when their pictures are
        // identical, and a single different pixel is enough to pass.
        EXPECT_TRUE(seen.insert(png).second) << name << " looks like another card";
        // Cells run from left to right and then down: index 13 gives column 1 and row 1, so the
        // cell moves by 200 and 240.
        cells +=
            fmt::format(R"svg(<g transform="translate({} {})">
            <rect x="3" y="3" width="194" height="234" rx="16" fill="#2C3678"/>
            <image y="6" width="200" height="200" href="data:image/png;base64,{}"/>
            <text x="100" y="228" text-anchor="middle" fill="white">{}</text></g>)svg",
                        index % columns * width, index / columns * height, support::base64_encode(png), name);
        ++index;
    }
    // The number of rows is rounded up, so a last row that is not full still fits: 48 portraits
    // give 59 / 12 = 4 rows and a height of 960, and 49 would give 5.
    const std::string sheet = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="League Spartan" font-size="24">
           <rect width="100%" height="100%" fill="#0E1033"/>{}</svg>)",
        columns * width, (portraits.size() + columns - 1) / columns * height, cells);
    support::write_file(testing::shots_folder() / "cards.png", packer::render_svg(sheet, {}));
}

} // namespace
