/*
 * Reads a small card table in which one id occurs twice and checks how cards and levels are then
 * found, by number and by text.
 */
#include <gtest/gtest.h>

#include "tables/cards.h"

namespace tables {
namespace {

Cards parse(const std::string& xml) {
    // The Document dies with this statement, so the cards must own all that they keep.
    return read_cards(Document("t", xml).root());
}

TEST(Cards, TheLaterCardOfAnIdCountsAndOnlyAPlainLevelIsWrittenAsTheUnitsLevel) {
    const Cards cards = parse(
        "<c><unit id='1'><name>Old</name></unit><unit id='2'/>"
        "<unit id='1'><name>New</name><upgrade><level>05</level><attack>7</attack></upgrade>"
        "<upgrade><level>6</level></upgrade><upgrade/></unit></c>");
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards.begin()->name, "New") << "in the place of the earlier card";
    const GameStart_Carddata_Info& card = cards.at(1);
    // Browsing reads levels as numbers; finding the unit's own level compares the text.
    EXPECT_EQ(card.upgrades.at(5).attack, 7);
    // The table writes "05", which is 5 as a number but not the text "5".
    EXPECT_EQ(card.written_level(5), nullptr);
    EXPECT_NE(card.written_level(6), nullptr);
    EXPECT_EQ(card.written_level(0), nullptr) << "an upgrade without a level";
}

} // namespace
} // namespace tables
