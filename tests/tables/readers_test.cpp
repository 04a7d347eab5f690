/*
 * Feeds short XML texts to the table readers and checks what they make of them: cards, card
 * levels, texts, messages, tutorials, story and dialogue. Each test goes through parse(), which
 * builds a document named "t" and hands its root to one reader; complaint() does the same and
 * returns the error text instead. Much of the input is deliberately irregular, with repeated
 * elements, padded numbers and absent fields, because the readers follow fixed rules there about
 * which value counts. The tests share no tables, so their order does not matter.
 */
#include <gmock/gmock.h>

#include <set>

#include "tables/dialogue.h"
#include "tables/tables.h"

namespace tables {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

// Works with any reader that takes a root element. The Document is a temporary that dies on
// return, so a reader's result must not refer to it.
template <typename Read>
auto parse(const std::string& xml, Read read) {
    return read(Document("t", xml).root());
}

// Gives the message of the TableError that the reader throws, or an empty string if it accepts the
// table, which then fails to match any expected beginning. Other exceptions pass through and fail
// the test.
template <typename Read>
std::string complaint(const std::string& xml, Read read) {
    try {
        parse(xml, read);
        return "";
    } catch (const TableError& error) {
        return error.what();
    }
}

TEST(Cards, KeepTableOrderEveryLanguageAndEachLevelsOwnSkills) {
    const Cards cards = parse(R"(<cards>
        <unit><id>9</id></unit> <note/> <unit><id>5</id><upgrade><attack>4</attack></upgrade></unit>
        <unit><id>007</id></unit> <unit id=" 8"/>
        <unit><en_desc>Shy</en_desc><id>2</id><de_desc>Scheu</de_desc><type>Rook</type>
          <upgrade><level>1</level><attack> 30 </attack></upgrade>
          <upgrade><level>2</level>
            <skill><TYPE>bomb</TYPE><DIRECTION>King</DIRECTION><ATT>8</ATT><ECOST>3</ECOST></skill>
            <passiv><PASSIV_TYPE>jab</PASSIV_TYPE><PASSIV_VALUE>2</PASSIV_VALUE></passiv>
          </upgrade></unit></cards>)",
                              read_cards);

    // The first card is 9, although 5 and 2 are smaller: cards stand in table order, not by id.
    EXPECT_EQ(cards.begin()->id, 9);
    // A card without upgrades has the top level 0 and is still a valid card.
    EXPECT_EQ(cards.at(9).top_level(), 0);
    EXPECT_EQ(cards.find(3), nullptr);
    // Only the plain decimal text of an id is found.
    EXPECT_EQ(cards.find(7), nullptr);
    // The id " 8" has a blank before it, and being an attribute instead of an element makes no
    // difference to that.
    EXPECT_EQ(cards.find(8), nullptr);
    const GameStart_Carddata_Info& card = cards.at(2);
    EXPECT_EQ(card.desc.in("de"), "Scheu");
    EXPECT_EQ(card.desc.in("fr"), "");
    // A language code that the tables do not know gives an empty text, just as a language without
    // an entry does.
    EXPECT_EQ(card.desc.in("xx"), "");
    // The number is read past the blanks around it, while the text below keeps them.
    EXPECT_EQ(card.upgrades.at(1).attack, 30);
    // The texts stay as the table writes them, for the screens that show them so.
    EXPECT_EQ(card.upgrades.at(1).attack_text, " 30 ");
    // The skills belong to the level that lists them; level 1 gets none from level 2.
    EXPECT_TRUE(card.upgrades.at(1).skills.empty());
    // FieldsAre compares by position and needs every field, so adding or moving a field of the
    // skill means changing these lists. The last two are the attack and cost as written.
    EXPECT_THAT(card.upgrades.at(2).skills, ElementsAre(testing::FieldsAre("bomb", "King", 8, 3, "8", "3")));
    EXPECT_THAT(card.upgrades.at(2).passiv, ElementsAre(testing::FieldsAre("jab", 2, "2")));
    // An upgrade that names no level is level 0.
    EXPECT_EQ(cards.at(5).upgrades.at(0).attack, 4);
}

TEST(Cards, OfTwoElementsOfOneNameTheLaterCountsAndAnAbsentOneLeavesItsDefault) {
    const Cards cards = parse(
        "<c><unit><id>4</id><name>Old</name><en_desc>First</en_desc><name>New</name>"
        "<en_desc>Second</en_desc><upgrade><level>1</level><attack>3</attack>"
        "<attack>5</attack><skill><ATT>2</ATT></skill></upgrade></unit></c>",
        read_cards);
    const GameStart_Carddata_Info& card = cards.at(4);
    EXPECT_EQ(card.name, "New");
    EXPECT_EQ(card.desc.in("en"), "Second");
    EXPECT_EQ(card.upgrades.at(1).attack, 5);
    // The absent cost reads as 0, but its text is empty, which tells it apart from a written "0".
    EXPECT_THAT(card.upgrades.at(1).skills, ElementsAre(testing::FieldsAre("", "", 2, 0, "2", "")));

    // Two rarities and two levels in one entry fill all four combinations, (2, 3), (2, 5), (4, 3)
    // and (4, 5), each with the later sale of 6.
    const CardLevels levels = parse(
        "<l><e><rarity>2</rarity><rarity>04</rarity><level>3</level><level>05</level>"
        "<sale>5</sale><sale>6</sale>"
        "</e></l>",
        read_card_levels);
    EXPECT_EQ(levels.at(2, 3).sale, 6);
    EXPECT_EQ(levels.at(4, 3).sale, 6);
    // A rarity or level written otherwise than plainly counts as its number, but is not written as it.
    struct Case {
        int rarity, level;
        bool plain;
    };
    // Both numbers must be written plainly for the pair to count as plain, so "04" spoils (4, 3)
    // and "05" spoils (2, 5).
    for (const Case& c : {Case{2, 3, true}, Case{2, 5, false}, Case{4, 3, false}, Case{4, 5, false}}) {
        EXPECT_EQ(levels.at(c.rarity, c.level).plainly_written, c.plain) << c.rarity << " " << c.level;
    }
    // Whether an entry names a fusion time at all.
    const CardLevels times = parse(
        "<l><e rarity=\"1\" level=\"2\" prestige_time=\"0\"/><e><rarity>1</rarity><level>3</level></e></l>",
        read_card_levels);
    EXPECT_TRUE(times.at(1, 2).timed) << "a time of 0 is named";
    EXPECT_FALSE(times.at(1, 3).timed);
}

TEST(Cards, FaultsNameTableAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<c>\n<unit>\n</c>", "t:3: "},
        {"<c>\n<unit/></c>", "t:2: <unit> lacks \"id\""},
        {"<c><unit><id>1</id>\n\n<rarity>2x</rarity></unit></c>", "t:3: \"rarity\" must be a whole number"},
        {"<c><unit id='99999999999'/></c>", "t:1: \"id\" must be a whole number"},
        {"<c><unit id='1'><upgrade level='1'/>\n<upgrade level='1'/></unit></c>", "t:2: <upgrade> 1 occurs"},
    };
    for (const auto& [xml, expected] : cases) {
        EXPECT_THAT(complaint(xml, read_cards), StartsWith(expected));
    }
}

TEST(CardLevels, SkipEntriesThatBelongToNoRarity) {
    const CardLevels levels = parse(
        "<l><e rarity='2' level='4' sale='70'/><e rarity='6' level='1'/><e rarity='1'/>"
        "<e><rarity>3</rarity><level>1</level><level>2</level><cost>9</cost></e></l>",
        read_card_levels);
    // All five rarities exist even if the table names fewer, so a rarity can be looked up before
    // any of its levels. The entry with rarity 6 adds no sixth.
    EXPECT_EQ(levels.dic_sale.size(), 5u);
    // The entry for rarity 1 names no level, so it is skipped and is not stored as level 0.
    EXPECT_TRUE(levels.dic_sale.at(1).dic_lvlsale.empty());
    EXPECT_EQ(levels.at(2, 4).sale, 70);
    // An absent cost reads as 0; whether one was named is kept apart, in priced.
    EXPECT_EQ(levels.at(2, 4).cost, 0);
    // An entry of two levels gives both the same values.
    EXPECT_EQ(levels.at(3, 1).cost, 9);
    EXPECT_EQ(levels.at(3, 2).cost, 9);
}

TEST(CardLevels, RememberWhetherAnEntryNamesACostEvenOfZero) {
    const CardLevels levels = parse(
        "<l><e rarity='1' level='1' cost='0'/><e rarity='1' level='2' sale='5'/>"
        "<e><rarity>1</rarity><level>3</level><cost>50</cost></e></l>",
        read_card_levels);
    // A named cost of 0 is still a price, so code that asks whether a level has one must test
    // priced and not compare the cost with 0.
    EXPECT_TRUE(levels.at(1, 1).priced);
    EXPECT_FALSE(levels.at(1, 2).priced);
    EXPECT_TRUE(levels.at(1, 3).priced);
    EXPECT_EQ(levels.at(1, 3).cost, 50);

    // A cost and a sale are kept as written, of two sales the later; an empty cost prices nothing.
    const CardLevels written = parse(
        "<l><e><rarity>1</rarity><level>1</level><cost>050</cost><sale>7</sale><sale>035</sale></e>"
        "<e><rarity>1</rarity><level>2</level><cost></cost><sale>9</sale></e></l>",
        read_card_levels);
    // Number and text are kept side by side: "050" counts as 50 but is still shown with its zero.
    EXPECT_EQ(written.at(1, 1).cost_text, "050");
    EXPECT_EQ(written.at(1, 1).cost, 50);
    EXPECT_EQ(written.at(1, 1).sale_text, "035");
    EXPECT_EQ(written.at(1, 1).sale, 35);
    EXPECT_EQ(levels.at(1, 1).sale_text, "") << "an entry that names no sale";
    // An empty cost element is treated like an absent one and is no fault, although text such as
    // "2x" is.
    EXPECT_FALSE(written.at(1, 2).priced);
    EXPECT_EQ(written.at(1, 2).cost, 0);
    EXPECT_EQ(written.at(1, 2).sale, 9);
}

TEST(Texts, TheFirstEntryWinsAndWhatIsMissingIsEmpty) {
    const InterfaceTexts texts =
        parse("<l><t><id>7</id><en> News </en></t><t><id>7</id><en>Olds</en></t></l>", read_interface_texts);
    // The first of the two entries supplies the text, and its blanks are not trimmed.
    EXPECT_EQ(texts.text(7, "en"), " News ");
    EXPECT_EQ(texts.text(7, "de"), "");
    EXPECT_EQ(texts.text(8, "en"), "");

    const SkillTexts skills = parse(
        "<skill><p name='bow'/><p><name>heal</name><fr>Rend {X}</fr><fr_skill>Soin</fr_skill></p></skill>",
        read_skill_texts);
    // The title comes from the element with the ending "_skill" and the description from the plain
    // language code; mixing them up would swap the two texts.
    EXPECT_EQ(skills.title("heal", "fr"), "Soin");
    EXPECT_EQ(skills.desc("heal", "fr"), "Rend {X}");
    // Names are compared with their case, so "Heal" finds nothing.
    EXPECT_EQ(skills.title("Heal", "fr"), "");
    // page_of holds an index into the pages counted from 0: "bow" is page 0, although it has no
    // texts.
    EXPECT_EQ(skills.page_of.at("heal"), 1u);
}

TEST(Texts, OnlyAPlainIdIsFoundAndALaterEntryOfItSuppliesTheLanguagesThatEarlierOnesLack) {
    const InterfaceTexts texts = parse(
        "<l><t><id>007</id><en>Zeros</en></t><t><id> 8</id><en>Blank</en></t>"
        "<t><en>No id</en></t><t><id>word</id><en>Word</en></t>"
        "<t><id>9</id><en>Nine</en><de></de></t><t><id>9</id><de>Neun</de>"
        "<fr>Neuf</fr></t><t><id>10</id><id>-3</id><en>Both</en></t></l>",
        read_interface_texts);
    // Entry 9 shows how entries merge: its empty German element counts as given and hides the
    // later "Neun", while French, absent from the first entry, comes from the second. An entry
    // with two ids is found under both, 10 and -3. Entries with no id or with a word for one do
    // not end up under 0.
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "en", ""},     {8, "en", ""},      {9, "en", "Nine"},  {9, "de", ""},
        {9, "fr", "Neuf"}, {10, "en", "Both"}, {-3, "en", "Both"}, {0, "en", ""},
    };
    for (const auto& [id, code, expected] : cases) {
        EXPECT_EQ(texts.text(id, code), expected) << id << " " << code;
    }

    const SkillTexts skills = parse(
        "<s><p><en>Nameless</en></p><p><name>heal</name><fr>Rend</fr></p>"
        "<p><name>heal</name><fr>Other</fr><fr_skill>Soin</fr_skill></p></s>",
        read_skill_texts);
    // The description comes from the first "heal" page and the title from the second, because the
    // first has no French title. Each text is therefore looked for on its own.
    EXPECT_EQ(skills.desc("heal", "fr"), "Rend");
    EXPECT_EQ(skills.title("heal", "fr"), "Soin");
    // The help turns through every page as written, also one that no name finds.
    ASSERT_EQ(skills.pages.size(), 3u);
    // The index stays with the first page of the name, even though a later page supplies the
    // title.
    EXPECT_EQ(skills.page_of.at("heal"), 1u);
    // The pages themselves are not merged: the lookup by name finds "Soin", but page 1 on its own
    // still has no title.
    EXPECT_EQ(skills.pages[1].title.in("fr"), "");
    EXPECT_EQ(skills.pages[2].desc.in("fr"), "Other");

    const FigureTexts figures =
        parse("<f><k><typ>Rook</typ><en>far</en></k><k><typ>Rook</typ><en>near</en><en_s>Rook</en_s></k></f>",
              read_figure_texts);
    // Figures follow the same rule: the first description wins, and the short name comes from the
    // later entry that has one.
    EXPECT_EQ(figures.desc("Rook", "en"), "far");
    EXPECT_EQ(figures.short_name("Rook", "en"), "Rook");
}

TEST(Messages, AnEventPaysTheBracketOfItsRankAndNoMessagePaysNothing) {
    const Messages messages = parse(R"(<m><message id="2"><reward>
        <item reward_id="9" reward_value="5"/><item reward_id="10" reward_value="0"/>
        <rank_reward rank_from="1" rank_to="10"><item reward_id="9" reward_value="100"/><item reward_id="0" reward_value="3"/></rank_reward>
        <rank_reward rank_from="11" rank_to="50"><item reward_id="10" reward_value="20"/></rank_reward>
        <rank_reward rank_from="0" rank_to="60"><item reward_id="11" reward_value="1"/></rank_reward>
        </reward></message></m>)",
                                    read_messages);
    const struct {
        bool event;
        int rank;
        std::vector<std::pair<int, int>> paid;
    } cases[] = {
        {true, 11, {{10, 20}}}, {true, 3, {{9, 100}}}, {true, 0, {}}, {true, 55, {}}, {false, 11, {{9, 5}}}};
    for (const auto& [event, rank, paid] : cases) {
        std::vector<std::pair<int, int>> got;
        // Items with the id 0 or the value 0 are left out: rank 3 gets one item and not two, and
        // the last case gets only item 9.
        for (const ItemStack& item : messages.front().rewards(event, rank)) {
            got.emplace_back(item.id, item.value);
        }
        EXPECT_EQ(got, paid) << (event ? "event" : "admin") << " message, rank " << rank;
    }
}

TEST(Tutorials, EntriesOfOneNameAddUpAndOneWithoutANameBelongsToNoScene) {
    const Tutorials tutorials = parse(R"(<t>
        <e><view><p background="nameless"/></view></e>
        <e><name>Tavrinel3D</name><view><p background="a"/></view></e>
        <e><name>Tavrinel3D</name><view><p background="b"/></view>
           <info><game><p background="help" en_titel="Check"/></game></info></e>
        <e><name>Arena</name><info><game><p background="elsewhere"/></game></info></e>
        <e><name>BATTLEINFO</name><view><s><typ>SKILLWAHL</typ><tut><p square="none"/><p square="ring"/></tut></s>
           <s><typ>SKILLEINSATZ</typ><tut><p><en_text>a</en_text><text_pos>right</text_pos><de_text>b</de_text></p></tut></s></view></e>
        </t>)",
                                      read_tutorials);
    // The two entries of one name join their pages in table order; neither replaces the other.
    EXPECT_THAT(tutorials.pages("Tavrinel3D"),
                ElementsAre(Field(&TutorialPage::background, "a"), Field(&TutorialPage::background, "b")));
    // Only the 3D battle's entry holds the game help.
    EXPECT_THAT(tutorials.game_help, ElementsAre(Field(&TutorialPage::background, "help")));
    // The title is read from "en_titel", so the language code stands in front of the name here
    // too.
    EXPECT_EQ(tutorials.game_help.at(0).titel.in("en"), "Check");
    // A square written as "none" is read as an empty string, so screens need to test only for
    // that.
    EXPECT_THAT(tutorials.battle_pages("SKILLWAHL"),
                ElementsAre(Field(&TutorialPage::square, ""), Field(&TutorialPage::square, "ring")));
    // The English text comes before the position, which holds for the German one.
    EXPECT_THAT(tutorials.battle_pages("SKILLEINSATZ").at(0).texts_before_pos, ElementsAre("en"));
    // This entry has only an info page, which does not count among the pages of its scene.
    EXPECT_TRUE(tutorials.pages("Arena").empty());
    // The entry without a name does have a page, but asking for the empty name must not bring it
    // up.
    EXPECT_TRUE(tutorials.pages("").empty());
}

TEST(Story, MissionsOpenOneAfterTheOther) {
    const Story story = parse(R"(<s>
        <story id="1" picture=""><desc/><missions><m>100</m><m>101</m><m>102</m></missions></story>
        <story id="3" picture=""><desc/><missions><m>300</m></missions></story>
        <story id="2" picture=""><desc/><missions><m>200</m><m>201</m></missions></story></s>)",
                              read_story);
    // Characters have a table of their own, with its own reader, and their missions open apart
    // from the main story.
    const Story characters = parse(R"(<s>
        <story id="5" picture=""><desc/><missions><m>10100</m><m>10101</m></missions></story></s>)",
                                   read_character_story);
    // The third chapter stands before the second, so it never opens.
    const std::pair<std::set<int>, std::set<int>> done_and_open[] = {
        {{}, {100, 101, 10100}},
        {{101}, {100, 101, 10100}},
        {{100, 101, 10100}, {100, 101, 102, 10100, 10101}},
        {{100, 101, 102}, {100, 101, 102, 200, 10100}},
        {{100, 101, 102, 200, 201}, {100, 101, 102, 200, 201, 10100}},
    };
    // 100 and 101 are open from the start, but 102 needs more than 101 alone: with {101} done it
    // stays shut, and with both done it opens. The character story has no such head start, so
    // 10101 waits for 10100. Finishing a chapter opens the first mission of the next, as 102 does
    // for 200.
    for (const auto& [done, expected] : done_and_open) {
        std::set<int> open;
        // 999 is in no chapter and must come out as closed, not as an error.
        for (const int mission : {100, 101, 102, 200, 201, 300, 999, 10100, 10101}) {
            // The number alone decides which table is asked.
            const Story& table = is_character_mission(mission) ? characters : story;
            if (table.is_mission_open(mission, [&](int id) { return done.contains(id); })) {
                open.insert(mission);
            }
        }
        EXPECT_EQ(open, expected);
    }
}

TEST(Story, KnowsAMissionOnlyAsABattleOrADialogueUnderItsPlainId) {
    const Story story = parse(R"(<s>
        <mission><typ>story</typ><id>0101</id><chapter/><title/></mission>
        <mission><typ>story</typ><id> 102</id><chapter/><title/></mission>
        <mission><typ>song</typ><id>104</id></mission>
        <mission><typ>story</typ><id>103</id><chapter/><title/></mission></s>)",
                              read_story);
    std::vector<int> ids;
    for (const StoryMission& mission : story.missions) {
        ids.push_back(mission.id);
    }
    // "0101" and " 102" are dropped because their ids are not written plainly, and 104 because its
    // kind is neither of the two known. None of them is reported as a fault.
    EXPECT_THAT(ids, ElementsAre(103));
}

TEST(Story, AWinOpensTheNextDifficulty) {
    // The number is how many difficulties are open, counted from the easiest. A win opens the next
    // one and all easier ones, even those not won: a win at index 1 alone opens indexes 0, 1 and
    // 2. A win at the last index opens nothing further, so by itself it leaves only the first.
    const std::pair<WonDifficulties, std::size_t> won_and_open[] = {
        {{false, false, false, false}, 1}, {{true, false, false, false}, 2}, {{false, true, false, false}, 3},
        {{false, false, true, false}, 4},  {{false, false, false, true}, 1},
    };
    for (const auto& [won, open] : won_and_open) {
        for (std::size_t difficulty = 0; difficulty < difficulties.size(); ++difficulty) {
            EXPECT_EQ(is_difficulty_open(difficulty, won), difficulty < open);
        }
    }
    EXPECT_EQ(find_difficulty("veryhard"), 2u);
    // An unknown name gives no index instead of falling back to the easiest difficulty.
    EXPECT_EQ(find_difficulty("Hard"), std::nullopt);
}

// Puts views into the frame that a dialogue needs. It adds no line break before them, so that line
// numbers in the complaints count from the first line of the views.
std::string dialogue(const std::string& views) {
    return "<d backroundMusik='tune' chapter='I'><title/>" + views + "</d>";
}

TEST(Dialogue, PlaysByIdAndCarriesSpeakerAndVoiceOver) {
    const Dialogue scene = parse(dialogue(R"(
        <view id="3" typ="text"><message><text id="2" unit="8"/><text id="1" pname="???"/>
            <text><id>3</id><unit>9</unit><pname>Voice</pname></text>
            <text><id>4</id><pname>Voice</pname><unit>9</unit></text></message></view>
        <view id="1" typ="text"><message><text id="1" unit="7" sound="hit"/></message></view>
        <view id="4" typ="showcase_right"/>
        <view id="2" typ="showcase_left" unit="5"/>)"),
                                 read_dialogue);

    ASSERT_EQ(scene.views.size(), 4u);
    // Views are sorted by id, so index 2 is the view with the id 3, although it stands first in
    // the table. Its lines are sorted in the same way.
    const std::vector<DialogueLine>& lines = scene.views[2].lines;
    EXPECT_EQ(std::tie(lines[0].unit, lines[0].pname, lines[0].sound), std::tuple(7, "???", "hit"));
    EXPECT_EQ(std::tie(lines[1].unit, lines[1].pname, lines[1].sound), std::tuple(8, "", "hit"));
    // Of a name and a card in one line, the later one names the speaker.
    EXPECT_EQ(std::tie(lines[2].unit, lines[2].pname), std::tuple(9, "Voice"));
    EXPECT_EQ(std::tie(lines[3].unit, lines[3].pname), std::tuple(9, ""));
    EXPECT_EQ(scene.views[3].typ, ViewKind::ShowcaseRight);
    // View 4 names no card and takes 5 from view 2, not the 9 that spoke last: the showcase
    // carries its card apart from the speaker.
    EXPECT_EQ(scene.views[3].showcase.unit, 5);
}

TEST(Dialogue, RefusesWhatCouldNotBePlayedToItsEnd) {
    // Ids must run from 1 without a gap, and the complaint names the id that was expected at that
    // place. A text view must hold at least one line.
    const std::pair<const char*, const char*> cases[] = {
        {"", "t:1: no <view>"},
        {"<view id='1' typ='intro'/>\n<view id='3' typ='intro'/>", "t:2: this <view> should have the id 2"},
        {"<view id='1' typ='song'/>", "t:1: unknown kind"},
        {"<view id='1' typ='text'><message/></view>", "t:1: no <text>"},
    };
    for (const auto& [views, expected] : cases) {
        EXPECT_THAT(complaint(dialogue(views), require_playable), StartsWith(expected));
    }
}

} // namespace
} // namespace tables
