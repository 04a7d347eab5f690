/*
 * Runs the whole packer on small folders and checks what comes out: where each source ends up, the
 * list of downloads, repeatable bytes, the work that a second run saves, and the complaints. Most
 * tests start from small_game, which has a source of each kind they need, and pack it into a
 * folder of their own. Packing the same folder again continues from the earlier output, so the
 * order of edits and pack() calls within a test matters.
 */
#include <boost/json.hpp>

#include "content_fixture.h"
#include "support/crypto.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

// Fills the drawing to its edges with one colour, so that drawings of the same colour can be
// compared by the bytes of their PNG files.
std::string filled(const std::string& colour) {
    return svg(R"(<rect width="8" height="4" fill=")" + colour + R"("/>)");
}

// The comment, the double space and the line breaks are there to be kept: the bundle must hold
// this text byte for byte.
const std::string scene = "<!-- two lines -->\n<scene>  <object name='a'/></scene>\n";

const std::string short_story =
    "<story><backroundMusik/><chapter>I</chapter><title/><view id='1' typ='intro' background='sky'/></story>";

// This uses scene and short_story while the program starts, so both have to stay above it in this
// file. The story's background, sky, is the drawing stories/101/sky.svg.
const ContentFolder::Files small_game = {
    {"art/builtin/logo.svg", svg(R"(<text y="4" font-family="League Spartan">T</text>)")},
    {"art/menu_assets/icons/red.svg", filled("red")},
    {"art/player_7/Player_7.svg", filled("blue")},
    {"animations/menu_assets/all.xml",
     R"(<animations><controller name="open"/><template name="spark"/></animations>)"},
    {"tables/colours/1.xml", "<colours><colour>red</colour></colours>"},
    {"tables/colours/2.xml", "<colours><colour>blue</colour></colours>"},
    {"stories/101/StoryController.xml", short_story},
    {"stories/101/sky.svg", filled("navy")},
    {"scenes/Start.xml", scene},
    {"templates/hub/bar.xml", "<templates/>"},
    {"pages/terms.html", "<p>Be kind."},
};

TEST(Pack, PutsEachSourceWhereTheGameLooksForIt) {
    const ContentFolder folder(small_game);
    folder.pack();

    // The entries come from a sorted map, so they are listed in order of name, and one entry too
    // many fails as well. The fonts are there although small_game has none.
    EXPECT_THAT(folder.bundle("builtin"),
                ElementsAre(Key("fonts/bold.ttf"), Key("fonts/display.otf"), Key("fonts/fallback.ttf"),
                            Key("fonts/text.ttf"), Key("logo.png"), testing::Pair("scenes/Start.xml", scene),
                            Key("templates/hub/bar.xml")));
    // Drawings and animations of the same folder name share a bundle. The icons subfolder leaves
    // no trace in the entry's name, and the controller and the template of one file become two
    // entries.
    EXPECT_THAT(folder.bundle("Battle_Assets/menu_assets"),
                ElementsAre(Key("open.controller"), Key("red.png"), Key("spark.prefab")));
    EXPECT_THAT(folder.bundle("Battle_Assets/story_101"),
                ElementsAre(Key("StoryController.xml"), Key("sky.png")));
    EXPECT_THAT(folder.bundle("Player_Assets/player_7")["Player_7.png"], StartsWith("\x89PNG"));
    EXPECT_EQ(folder.packed_file("pages/terms.html"), "<p>Be kind.");

    const std::string colours = folder.packed_file("tables/colours.xml");
    // The pattern has to match the whole text, so it also fixes the order: the row of 1.xml stands
    // before the row of 2.xml.
    EXPECT_THAT(colours, testing::MatchesRegex("<colours>[^/]*red.*blue.*</colours>\n"));
    EXPECT_EQ(folder.bundle("Battle_Assets/xml_files")["colours.xml"], colours);
}

TEST(Pack, ListsEveryDownloadWithTheFactsThatDevicesCheck) {
    const ContentFolder folder(small_game);
    folder.pack();

    std::map<std::string, bool> needed;
    const boost::json::value lists = boost::json::parse(folder.packed_file("bundles.json"));
    for (const auto& list : lists.as_object()) {
        for (const boost::json::value& entry : list.value().as_array()) {
            const std::string name = entry.at("name").as_string().c_str();
            // The keys of the list are folders: Battle_Assets with the name menu_assets gives
            // Battle_Assets/menu_assets.bundle. Size and hash are then taken from the file at that
            // place.
            const std::string path = std::string(list.key()) + "/" + name + ".bundle";
            EXPECT_EQ(entry.at("pfad").as_string(), "AssetData/" + path);
            EXPECT_EQ(entry.at("size").as_int64(), std::ssize(folder.packed_file(path)));
            EXPECT_EQ(entry.at("sha256").as_string(), support::sha256_hex(folder.packed_file(path)));
            // The conversion throws when the number does not fit into 32 signed bits, so a version
            // that is too large fails here as well as zero or a negative one.
            EXPECT_GT(entry.at("version").to_number<std::int32_t>(), 0);
            needed[name] = entry.at("need").as_bool();
        }
    }
    // Comparing the whole map also shows that builtin is not listed as a download.
    EXPECT_EQ(needed,
              (std::map<std::string, bool>{
                  {"menu_assets", true}, {"player_7", false}, {"story_101", false}, {"xml_files", true}}));
}

TEST(Pack, GivesTheSameBytesInAnotherFolderAndTimeZone) {
    const ContentFolder first(small_game);
    const ContentFolder second(small_game);
    first.pack();
    // The offset in TZ counts westwards, so FAR-11 lies 11 hours ahead of UTC. A local time or a
    // folder path that got into a bundle would make the two results differ.
    setenv("TZ", "FAR-11", 1);
    tzset();
    second.pack();
    unsetenv("TZ");

    EXPECT_EQ(first.packed_file("bundles.json"), second.packed_file("bundles.json"));
    // The list holds the hashes of the downloads, but builtin is not in it and needs its own
    // comparison. EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(first.packed_file("builtin.bundle") == second.packed_file("builtin.bundle"));
}

TEST(Pack, RedoesOnlyWhatChanged) {
    const ContentFolder folder(small_game);
    folder.pack();
    const std::string first_list = folder.packed_file("bundles.json");
    EXPECT_EQ(folder.pack().bundles_written, 0);

    folder.write("art/menu_assets/icons/red.svg", filled("crimson"));
    const packer::PackReport after_edit = folder.pack();
    EXPECT_EQ(after_edit.assets_converted, 1);
    EXPECT_EQ(after_edit.bundles_written, 1);
    EXPECT_NE(folder.packed_file("bundles.json"), first_list);

    // The source of builtin is unchanged, so only a look at the output can reveal the damage. The
    // one bundle written is builtin; removing the story deletes its bundle and does not count as
    // writing.
    support::write_file(folder.out() / "builtin.bundle", "damaged");
    fs::remove_all(folder.content() / "stories");
    EXPECT_EQ(folder.pack().bundles_written, 1);
    EXPECT_TRUE(folder.bundle("builtin").contains("logo.png"));
    EXPECT_FALSE(fs::exists(folder.out() / "Battle_Assets/story_101.bundle"));
    EXPECT_THAT(folder.packed_file("bundles.json"), Not(HasSubstr("story_101")));
}

TEST(Pack, MakesVariantsAndDrawsSharedElements) {
    // Three files use the id "a": a gradient, a rectangle and an empty group in linked.svg. The
    // picture linked is red only if each reference is looked up in the file where it stands;
    // taking the empty group for the "#a" of shapes.svg would leave it blank.
    const ContentFolder folder({
        {"art/shared/paint.svg", svg(R"(<linearGradient id="a"><stop stop-color="red"/></linearGradient>)")},
        {"art/shared/shapes.svg", svg(R"svg(<rect id="a" width="8" height="4" fill="url(shared/paint.svg#a)"/>
                                            <g id="box"><use href="#a"/></g>)svg")},
        {"art/menu/linked.svg", svg(R"(<g id="a"/><use href="shared/shapes.svg#box"/>)")},
        {"art/menu/tile.svg", svg(R"(<style>rect{fill:{colour}}</style><rect width="8" height="4"/>)")},
        {"art/menu/tile.variants.xml",
         R"(<variants of="tile.svg" colour="red"><picture name="usual"/><picture name="cold" colour="blue"/></variants>)"},
        {"art/plain/red.svg", filled("red")},
        {"art/plain/blue.svg", filled("blue")},
    });
    folder.pack();

    auto plain = folder.bundle("Battle_Assets/plain");
    // The pictures of the plain folder serve as the expected bytes. There is no tile.png, because
    // a drawing with variants gives only those: usual takes red from the <variants> element, and
    // cold replaces it with blue.
    EXPECT_EQ(folder.bundle("Battle_Assets/menu"), (ContentFolder::Files{{"cold.png", plain["blue.png"]},
                                                                         {"linked.png", plain["red.png"]},
                                                                         {"usual.png", plain["red.png"]}}));

    folder.write("art/shared/paint.svg",
                 svg(R"(<linearGradient id="a"><stop stop-color="blue"/></linearGradient>)"));
    // The gradient reaches linked.svg by way of shapes.svg, so the packer has to follow references
    // through more than one file. The count of 1 shows that the other pictures are not drawn
    // again.
    EXPECT_EQ(folder.pack().assets_converted, 1);
    EXPECT_EQ(folder.bundle("Battle_Assets/menu")["linked.png"], plain["blue.png"]);
}

TEST(Pack, RefusesBadSourcesNamingFileAndLine) {
    // Each complaint is the beginning of the expected text. The line breaks in the sources set the
    // line numbers, and a fault that belongs to a file as a whole, such as a missing width, has
    // none.
    const std::pair<ContentFolder::Files, std::string> cases[] = {
        {{{"scenes/A.xml", "<scene>\n<object>\n</scene>"}}, "scenes/A.xml:3: malformed XML"},
        {{{"art/m/a.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"}}, "art/m/a.svg: <svg> needs a width"},
        {{{"art/m/a.svg", svg("\n<use href='shared/x.svg#y'/>")}},
         "art/m/a.svg:2: there is no shared/x.svg#y"},
        {{{"art/m/a.svg", svg("")}, {"art/m/b/a.svg", svg("")}},
         "art/m/b/a.svg: \"a.png\" already comes from art/m/a.svg"},
        {{{"art/m/a.variants.xml", "<variants of='b.svg'/>"}}, "art/m/a.variants.xml:1: there is no drawing"},
        {{{"art/m/a.svg", filled("{tint}")},
          {"art/m/a.variants.xml", "<variants of='a.svg'>\n<picture name='x'/></variants>"}},
         "art/m/a.variants.xml:2: no value for the placeholder {tint}"},
        {{{"animations/m/a.xml", "<all>\n<controller/></all>"}}, "animations/m/a.xml:2: <controller> needs"},
        {{{"tables/t/1.xml", "<rows/>"}, {"tables/t/2.xml", "<lines/>"}},
         "tables/t/2.xml:1: the other files"},
        {{{"stories/5/sky.svg", svg("")}}, "stories/5/StoryController.xml: cannot be read"},
    };
    for (const auto& [files, complaint] : cases) {
        EXPECT_THAT(ContentFolder(files).refusal(), StartsWith(complaint));
    }
}

} // namespace
