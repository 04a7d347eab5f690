/*
 * Lays out short texts with the fonts of the built-in bundle and checks where lines break, how far
 * the size shrinks, which tags are read and where the caret stands. The fixture's lay_out does the
 * work for each test, and lines_of turns a layout back into text to compare. Widths are measured
 * by laying out other texts, so few expectations depend on the fonts' exact measures.
 */
#include "engine/draw/text_layout.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/draw/letters.h"
#include "support/build_info.h"
#include "support/text.h"

namespace engine {
namespace {

class Texts : public ::testing::Test {
protected:
    TextLayout lay_out(std::string_view text, const TextStyle& style = {}, Vec2 box = {2000, 1000}) const {
        return TextLayout(assets_.fonts(), text, style, box);
    }

    Assets assets_{Bundle::open(support::content_folder() / "builtin.bundle")};
};

/// The characters with a bar wherever a new line begins.
std::string lines_of(const TextLayout& layout) {
    std::u32string text;
    for (size_t index = 0; index < layout.characters(); ++index) {
        // Heights grow upwards, so a caret lower than the one before has begun a new line. A line
        // break itself still belongs to the line it ends.
        if (index > 0 && layout.caret_position(index).y < layout.caret_position(index - 1).y) {
            text += U'|';
        }
        text += layout.lines().letters[index].character;
    }
    return support::encode_utf8(text);
}

TEST_F(Texts, BreakAtBlanksAndHyphensAndInsideAWordOnlyAsALastResort) {
    struct Case {
        const char* text;
        /// The box is exactly as wide as this.
        const char* room;
        const char* lines;
        bool overflows = false;
    };
    // The blank after "one two" stays on its line though the box has no room for it. The hyphen of
    // a negative number and the blank before an exclamation mark are no places to break.
    const Case cases[] = {
        {"one two three", "one two", "one two |three"}, {"a well-known", "a well-kno", "a well-|known"},
        {"takes -20", "takes -2", "takes |-20"},        {"Bien joué !", "Bien joué", "Bien |joué !"},
        {"a\n\nb", "wide enough", "a\n|\n|b"},          {"0000000", "0000", "0000|000", true},
    };
    for (const auto& [text, room, lines, overflows] : cases) {
        // A least size of 34, the normal one, rules out shrinking, so that breaking is the only
        // way left.
        const TextLayout layout = lay_out(text, {.min_size = 34}, {lay_out(room).size().x, 1000});
        EXPECT_EQ(lines_of(layout), lines);
        EXPECT_EQ(layout.overflows(), overflows) << text;
    }
}

TEST_F(Texts, ShrinkBeforeTheySplitAWordOrOverflow) {
    const Vec2 full = lay_out("Einstellungen").size();
    const TextLayout shrunk = lay_out("Einstellungen", {}, {full.x * 0.85f, 1000});
    EXPECT_EQ(lines_of(shrunk), "Einstellungen");
    EXPECT_FALSE(shrunk.overflows());
    // The width has to come out just under the box's 0.85; a much smaller one would mean that it
    // shrank too far.
    EXPECT_NEAR(shrunk.size().x, full.x * 0.84f, full.x * 0.02f);

    const TextLayout too_long = lay_out("Einstellungen", {.wrap = false}, {full.x / 2, 1000});
    EXPECT_TRUE(too_long.overflows());
    // At 26 the word still has 26 / 34 or about 0.76 of its full width, more than the half on
    // offer, so it stops there and overflows.
    EXPECT_FLOAT_EQ(too_long.lines().font_size, 26);
    EXPECT_TRUE(lay_out("two\nlines", {}, {1000, 40}).overflows());
}

TEST_F(Texts, ReadTagsOnlyWhenRichAndShowUnknownOnes) {
    const std::string text = "<b>a</b><color=#FF0000>b</color><size=68>c</size><i>1<2</b>";
    EXPECT_EQ(lines_of(lay_out(text)), text);

    const TextLayout rich = lay_out(text, {.rich = true});
    // The unknown tag, the lone "<" and the closing tag without an opening one stay as letters.
    EXPECT_EQ(lines_of(rich), "abc<i>1<2</b>");
    const std::vector<Letter>& letters = rich.lines().letters;
    EXPECT_NE(letters[0].face, letters[1].face);
    EXPECT_EQ(letters[1].color, Color::rgb(0xFF0000));
    EXPECT_EQ(letters[2].color, std::nullopt);
    EXPECT_EQ(letters[2].size, 68);
    EXPECT_EQ(letters[3].size, 34);
}

TEST_F(Texts, AreKernedAndHaveAGlyphForAnyCharacter) {
    for (const Face face : {Face::text, Face::bold, Face::display}) {
        const auto width = [&](const char* text) { return lay_out(text, {.font = face}).size().x; };
        EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
        const TextLayout foreign = lay_out("ßЖ★漢\xFF", {.font = face});
        for (const Letter& letter : foreign.lines().letters) {
            // Glyph 0 is the font's box for a missing character. The byte FF is not valid UTF-8
            // and still has to get a proper glyph.
            EXPECT_NE(letter.glyph, 0u);
        }
    }
}

TEST_F(Texts, PutTheCaretWhereTheNextLetterWouldGo) {
    const TextStyle left{.align = {-1, 0}};
    // The box is 2000 wide around the origin, so its left edge is at -1000.
    EXPECT_EQ(lay_out("", left).caret_position(0), Vec2(-1000, 0));
    EXPECT_GT(lay_out("a ", left).caret_position(2).x, lay_out("a ", left).caret_position(1).x);
    // The index counts characters, not bytes: 2 is the end of the text although the first letter
    // takes two bytes.
    EXPECT_NEAR(lay_out("äb", {.align = {1, 0}}).caret_position(2).x, 1000, 0.01);
}

} // namespace
} // namespace engine
