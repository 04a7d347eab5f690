/*
 * Runs the packer over small made-up content folders and over a copy of the game's own content.
 * Card XML is expanded and read back as typed cards, content spoilt in one place has to raise a
 * ContentError, and SVG drawings placed inside another have to keep their names apart. The slips
 * share one folder and one catalog, so each slip has to restore its file before the next begins.
 */
#include "packer/table_checks.h"

#include "content_fixture.h"
#include "packer/card_table.h"
#include "tables/cards.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Growth is a share of the first level's value, added once per level. With growth 10, health 25
// becomes 27.5 at level 2 and is expected as 28. The skill's 10 has grown by four steps of 1 when
// it unlocks at level 5, hence 14: it grows from level 1, not from the level that unlocks it.
TEST(CardTable, GrowsTheValuesAndUnlocksSkillsByLevel) {
    const ContentFolder folder(ContentFolder::Files{{"tables/cards/a.xml", R"(<cards growth="10">
        <card id="1" name="Bibbo" race="Ghost" type="Pawns" rarity="2" attack="20" health="25" energy="4">
          <skill type="bow" direction="Rook" value="10" cost="2" from="5"/>
          <en_desc>Shy &amp; brave</en_desc>
        </card></cards>)"}});
    // The Document is a temporary that ends with this statement, so the cards must own whatever
    // they keep of it.
    const tables::Cards cards =
        tables::read_cards(tables::Document("cards", packer::expand_cards(folder.content())).root());

    const tables::GameStart_Carddata_Info& card = cards.at(1);
    EXPECT_EQ(card.desc.in("en"), "Shy & brave");
    EXPECT_EQ(card.top_level(), 12);
    EXPECT_EQ(card.upgrades.at(1).attack, 20);
    EXPECT_EQ(card.upgrades.at(2).health, 28);
    // Levels 4 and 5 together fix the edge: from="5" includes level 5 itself.
    EXPECT_TRUE(card.upgrades.at(4).skills.empty());
    EXPECT_THAT(card.upgrades.at(5).skills,
                testing::ElementsAre(testing::FieldsAre("bow", "Rook", 14, 2, "14", "2")));
}

/// One slip of the pen in the game's own content.
struct Slip {
    std::string file;
    // Has to occur in the file; its first occurrence is the one replaced.
    std::string right;
    // Empty text deletes the right text instead of replacing it.
    std::string wrong;
    // A part of the expected message, without the file and line in front of it.
    std::string complaint;
};

TEST(TableChecks, RefuseASlipNamingItsFileAndLine) {
    // Each row breaks one rule. Turning id 1 into 2, for instance, collides with the 2 that the
    // file already holds, while "01" is refused for its spelling although its number is still 1.
    const Slip slips[] = {
        {"tables/language/common.xml", "<fr>OK</fr>", "", "<fr> is missing"},
        {"tables/language/fixed.xml", "<id>1</id>", "<id>1000</id>", "the id 1000 occurs twice"},
        {"tables/language/fixed.xml", "<id>1</id>", "<id>01</id>",
         "the id \"01\" is not a plain whole number"},
        {"tables/language/fixed.xml", "{X} aktive", "X aktive", "<de> has other placeholders"},
        {"tables/figures_language.xml", "<de_s>Turm<", "<de_s>Bauer<", "Bauer occurs twice"},
        {"tables/levels.xml", "<level>2</level>", "<level>30</level>", "a gap or a repeat"},
        {"tables/levels.xml", "<prestige_time>5</prestige_time>", "", "a fusion leads to it"},
        {"tables/arena.xml", "gold=\"500\" ", "", "lacks \"gold\""},
        {"tables/arena.xml", "<world>Verdela</world>", "", "lacks \"world\""},
        {"tables/playerlevel.xml", "item=\"1\"", "item=\"99\"", "there is no item 99"},
        {"tables/shop.xml", "common=\"60\"", "common=\"61\"", "add up to 100"},
        {"tables/shop.xml", "box=\"10 36 ", "box=\"", "holds no card of"},
        {"tables/items.xml", "item_pack_1", "item_pack_0", "shop_asset has no item_pack_0.png"},
        {"tables/items.xml", "<id>1</id>", "<id>2</id>", "the id 2 occurs twice"},
        {"tables/items.xml", "<id>1</id>", "<id>01</id>", "the id \"01\" is not a plain whole number"},
        {"tables/messages.xml", "<message id=\"1\">", "<message id=\" 1\">", "is not a plain whole number"},
        {"tables/missions.xml", "<id>1</id>", "<id>2</id>", "the id 2 occurs twice"},
        {"tables/missions.xml", "<unit deed=\"battle\">", "<unit>", "lacks \"deed\""},
        {"tables/missions.xml", "page=\"daily\" value=\"1\"", "page=\"weekly\" value=\"1\"",
         "unknown page \"weekly\""},
        {"tables/missions.xml", "<id>1</id>", "<id>01</id>", "the id \"01\" is not a plain whole number"},
        {"tables/starter.xml", "officers=\"31", "officers=\"1", "card 1 cannot stand in a slot for Rook"},
        {"tables/cards/2_robot.xml", "id=\"13\"", "id=\"14\"", "\"id\" should be 13"},
        {"tables/cards/2_robot.xml", "id=\"13\"", "id=\"013\"", "the id \"013\" is not a plain whole number"},
        {"tables/cards/1_ghost.xml", "\"punch\"", "\"Punch\"", "unknown type \"Punch\""},
        {"tables/cards/1_ghost.xml", "\"recoil\"", "\"fireblast\"", "only kings and rooks castle"},
        {"tables/story/chapter_1.xml", "<deck level=\"1\"", "<deck level=\"30\"", "has no level 30"},
        {"tables/story/chapter_1.xml", "<title>Pixo<", "<title>Lumo<",
         "should be \"Pixo\", the name of card 37"},
        {"tables/story/chapter_1.xml", "<id>107</id></missions>", "</missions>",
         "no chapter lists mission 107"},
        {"tables/tutorial/flat_battle.xml", "Heal_ENEMY ", "",
         "the <typ> lists of the flat battle's first-time pages (BATTLEINFO) have no Heal_ENEMY"},
        {"stories/100/StoryController.xml", "<unit>1<", "<unit>99<", "there is no card 99"},
        {"stories/100/StoryController.xml", ">moon<", ">sun<", "story_100 has no sun.png"},
    };
    const ContentFolder folder;
    fs::copy(testing::source_folder() / "content", folder.content(), fs::copy_options::recursive);
    // Read once, before any slip, so the checks compare each spoilt table with the catalog of the
    // unspoilt content.
    const packer::Catalog catalog = packer::read_content(folder.content());

    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.wrong + " in " + slip.file);
        const std::string original = support::read_file(folder.content() / slip.file).value();
        // If the right text is no longer in the content, find gives npos and replace throws
        // std::out_of_range. An outdated row therefore fails the test instead of passing
        // unnoticed.
        folder.write(slip.file,
                     std::string(original).replace(original.find(slip.right), slip.right.size(), slip.wrong));
        // The first of the three steps to object ends the block, so the failure below is reached
        // when none of them throws.
        try {
            packer::expand_cards(folder.content());
            packer::check_tables(folder.content(), catalog);
            packer::check_stories(folder.content(), catalog);
            ADD_FAILURE() << "accepted";
        } catch (const packer::ContentError& error) {
            EXPECT_THAT(error.what(), testing::ContainsRegex(slip.file + ":[0-9]+: "));
            EXPECT_THAT(error.what(), HasSubstr(slip.complaint));
        }
        // Without this the next round could meet the earlier slip first and report the wrong file.
        folder.write(slip.file, original);
    }
}

TEST(NestedPictures, KeepTheirIdsAndStylesToThemselves) {
    // Both drawings use the class "a" and the id "r" on purpose, so that they would clash once
    // they share one document.
    const auto painted = [](const std::string& colour) {
        return svg("<style>.a { fill: " + colour +
                   " }</style><defs><rect id=\"r\" class='a'/></defs><use href=\"#r\"/>");
    };
    const std::string box = " x='0' y='0' width='4' height='2'/>";
    const ContentFolder folder({{"art/m/red.svg", painted("red")},
                                {"art/n/blue.svg", painted("blue")},
                                {"art/m/both.svg", svg("<image href=\"picture:m/red\"" + box +
                                                       "<image href=\"picture:n/blue\"" + box)}});
    const std::string both = packer::read_content(folder.content()).find("m", "both.png")->source;
    // The names get a prefix by order of placing, and references follow them: "r" in the second
    // drawing becomes "picture2-r", both where it is defined and where it is used.
    for (const char* part : {"#picture1 .a { fill: red }", "#picture2 .a { fill: blue }", "id=\"picture1-r\"",
                             "href=\"#picture2-r\"", "viewBox=\"0 0 8 4\""}) {
        EXPECT_THAT(both, HasSubstr(part));
    }

    // The line break in front pushes the image to the second line, which the message has to name.
    folder.write("art/m/both.svg", svg("\n<image href=\"picture:m/green\"" + box));
    EXPECT_THAT(folder.refusal(), StartsWith("art/m/both.svg:2: there is no drawn picture m/green"));
}

} // namespace
