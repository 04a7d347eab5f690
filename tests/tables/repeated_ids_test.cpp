#include <gmock/gmock.h>

#include "tables/tables.h"

namespace tables {
namespace {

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
    EXPECT_EQ(items.find(7)->name, "first");
    // The task list shows the first picture of the last item of the id that names one.
    EXPECT_EQ(items.find(7)->last_name, "later");
    EXPECT_EQ(items.find(8), nullptr);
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
    ASSERT_EQ(kinds.size(), 2);
    EXPECT_EQ(kinds.at(1).desc.in("en"), "Later {X}");
    EXPECT_EQ(kinds.begin()->id, 1);
    // A unit is found only by the plain decimal text of its id.
    EXPECT_EQ(kinds.at(2).desc.in("en"), "Play");
    EXPECT_FALSE(kinds.contains(3));
}

} // namespace
} // namespace tables
