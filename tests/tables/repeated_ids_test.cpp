/*
 * Checks which entry counts when a table repeats an id, for items, messages, missions, card levels
 * and arena stages. Each test parses a short table with one reader and looks up the repeated id.
 * The rule differs from table to table: the first may win, the last may win, all may be kept, or
 * fields may be gathered from several rows, so a change to one reader does not carry over to the
 * others.
 */
#include <gmock/gmock.h>

#include "tables/tables.h"

namespace tables {
namespace {

// Hands the root of a temporary document to a reader; the result must stand on its own, as the
// document ends with the statement.
template <typename Read>
auto parse(const std::string& xml, Read read) {
    return read(Document("t", xml).root());
}

TEST(Items, AreFoundByThePlainIdAndTheFirstItemWithAPicture) {
    const ItemTable items = parse(
        "<i>"
        "<item><id>007</id><name>padded</name></item>"
        "<item><id> 8</id><name>blank</name></item>"
        "<item><id>7</id><amount>2</amount></item>"
        "<item><id>7</id><name>first</name><name>second</name></item>"
        "<item><id>7</id><name>later</name><name>last but one</name></item>"
        "<item><id>7</id></item>"
        "<item><id>x</id><name>no number</name></item>"
        "</i>",
        read_items);
    ASSERT_NE(items.find(7), nullptr);
    // The first item 7 has only an amount and is passed over. Of the next one's two names the
    // earlier counts, unlike in the card table, where the later does.
    EXPECT_EQ(items.find(7)->name, "first");
    // The task list shows the first picture of the last item of the id that names one.
    EXPECT_EQ(items.find(7)->last_name, "later");
    EXPECT_EQ(items.find(8), nullptr);
    // Of eight entries only the id 7 remains: padded ids and one that is no number are dropped
    // without a complaint.
    EXPECT_EQ(items.size(), 1);
}

TEST(Messages, KeepEveryEntryOfAnIdInTableOrder) {
    const Messages messages = parse(
        "<m>"
        "<e><id>3</id><name_en>A</name_en><reward/></e>"
        "<e><id>03</id><name_en>Padded</name_en><reward/></e>"
        "<e><id>3</id><name_en>B</name_en><reward/></e>"
        "</m>",
        read_messages);
    // Both messages with the id 3 stay, and the one written "03" goes, so an id does not identify
    // a message here.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title.in("en"), "A");
    EXPECT_EQ(messages[1].title.in("en"), "B");
}

TEST(Missions, TheLaterUnitOfAnIdInAnyGroupGivesTheTitle) {
    const TaskKinds kinds = parse(
        "<t>"
        "<typ><unit><id>1</id><desc_en>Win {X}</desc_en><deed>win</deed></unit>"
        "<unit><id>2</id><desc_en>Play</desc_en><deed>play</deed></unit></typ>"
        "<typ><unit><id>1</id><desc_en>Later {X}</desc_en><deed>win</deed></unit>"
        "<unit><id> 2</id><desc_en>Padded</desc_en><deed>play</deed></unit>"
        "<unit><id>03</id><desc_en>Zero</desc_en><deed>play</deed></unit></typ>"
        "</t>",
        read_missions);
    // Asserted before begin() is used below. The two groups form one list, in which the later unit
    // 1 takes the place of the earlier.
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds.at(1).desc.in("en"), "Later {X}");
    EXPECT_EQ(kinds.begin()->id, 1);
    // A unit is found only by the plain decimal text of its id.
    EXPECT_EQ(kinds.at(2).desc.in("en"), "Play");
    EXPECT_FALSE(kinds.contains(3));
    // The server's deed and goals may be missing or unknown to it.
    const TaskKinds served =
        parse("<t><typ><unit><id>4</id><desc_en>Odd</desc_en><task page='weekly'/></unit></typ></t>",
              read_missions);
    EXPECT_EQ(served.at(4).desc.in("en"), "Odd");
}

TEST(CardLevels, ALevelNamedTwiceIsNoneOfTheCardDatabaseButEachScreenFindsItsRow) {
    const CardLevels levels = parse(
        "<l>"
        "<e><rarity>1</rarity><level>7</level><cost>160</cost><sale>250</sale><prestige_time>90</"
        "prestige_time></e>"
        "<e><rarity>1</rarity><level>7</level><sale>3</sale><sale>4</sale><prestige_time>1500</"
        "prestige_time></e>"
        "<e><rarity>1</rarity><level>07</level><cost>9</cost><sale>5</sale><prestige_time>30</"
        "prestige_time></e>"
        "<e><rarity>2</rarity><level>4</level><sale>8</sale><sale>6</sale></e>"
        "<e><rarity>02</rarity><level>5</level><sale>1</sale></e>"
        "</l>",
        read_card_levels);
    EXPECT_TRUE(levels.repeated);
    // Rarity 2 has level 4 only once, yet find() gives nothing: a repeated level anywhere empties
    // this lookup for the whole table.
    EXPECT_EQ(levels.find(2, 4), nullptr);
    // Each field as the last row written plainly that names it; the first sale beside the last.
    const GameStart_Carddata_SaleInfo* seven = levels.written(1, 7);
    ASSERT_NE(seven, nullptr);
    // The second plain row names no cost, so that of the first stays. Its sales 3 and 4 replace
    // 250, the last one counting, and its time replaces 90. The row written "07" would have given
    // 9, 5 and 30 but is left out.
    EXPECT_EQ(seven->cost_text, "160");
    EXPECT_EQ(seven->sale, 4);
    EXPECT_EQ(seven->first_sale, 250);
    EXPECT_EQ(seven->prestige_time, 1500);
    ASSERT_NE(levels.written(2, 4), nullptr);
    EXPECT_EQ(levels.written(2, 4)->sale, 6);
    // Two sales within a single row are enough to give a first sale that differs from the last.
    EXPECT_EQ(levels.written(2, 4)->first_sale, 8);
    // This rarity is written "02", so the lookup by text does not find the row, while at() goes by
    // the number.
    EXPECT_EQ(levels.written(2, 5), nullptr);
    // The server, which reads only our own tables, still finds every level.
    EXPECT_EQ(levels.at(2, 5).sale, 1);

    const CardLevels once =
        parse("<l><e><rarity>1</rarity><level>2</level><sale>7</sale></e></l>", read_card_levels);
    EXPECT_FALSE(once.repeated);
    ASSERT_NE(once.find(1, 2), nullptr);
    // With a single sale there is no separate first one, so callers must be ready for an empty
    // value.
    EXPECT_EQ(once.find(1, 2)->first_sale, std::nullopt);
}

TEST(Arena, KeepsEveryStageInTableOrderAndFindsTheFirstOfARank) {
    const ArenaStages stages = parse(
        "<a><s gold='5'><lvl>1</lvl><world>One</world></s><s><lvl>2</lvl><lvl>1</lvl><world>A</world>"
        "<world>Again</world></s><s lvl='3'/></a>",
        read_arena);
    std::vector<std::string> worlds;
    for (const ArenaStage& stage : stages) {
        worlds.push_back(stage.world);
    }
    // The stage without a world stays in the list with an empty name.
    EXPECT_EQ(worlds, (std::vector<std::string>{"One", "Again", ""}));
    // Two stages have the rank 1, since the later of the second stage's two ranks counts; the
    // lookup gives the first, with its gold of 5.
    EXPECT_EQ(stages.at(1).gold, 5);
    // A stage that names no deck level gets 1, not 0.
    EXPECT_EQ(stages.at(3).deck_level, 1);
    // The rank 2 was overridden by the 1 after it, so no stage is found under it.
    EXPECT_FALSE(stages.contains(2));
}

} // namespace
} // namespace tables
