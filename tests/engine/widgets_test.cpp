/*
 * Drives the engine's widgets through a whole World, one frame at a time. A test builds its screen
 * from XML, sets pointer or keyboard input through the fixture, which ticks the world, and then
 * reads the widgets' state or the lines that handlers left in Probe::events. That list is static
 * and shared, so screen() empties it before it hands the screen over. Points are canvas units,
 * with the origin in the middle of the screen and y pointing up.
 */
#include "engine/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Tests see only what handlers note.
struct Widgets : WorldFixture {
    Object screen(const std::string& children) {
        const Object root = make("<object name='screen'><Probe/>" + children + "</object>");
        // A Probe also notes its own creation and start. The frame comes before the clear so that
        // neither of them stands in front of the notes a test expects.
        frame();
        Probe::events.clear();
        return root;
    }

    RecyclingList& list_of(int count) {
        // Cells of 100 in a list 400 high: four fill the view exactly, and the offsets and
        // positions expected below follow from that.
        define(R"x(<template name="cell"><text size="300 100" press="Probe.note(cell)"/></template>)x");
        RecyclingList& list =
            screen(R"(<list name="list" size="300 400" cell="cell"/>)")["list"].get<RecyclingList>();
        list.reload({.count = count, .fill = [](Object cell, int index) { cell.set_text(index); }});
        return list;
    }
};

TEST_F(Widgets, TheHitTestGoesByLayerThenTreeOrderAndPassesOverWhatIsNotDrawn) {
    // The expected order is front to back. "raised" leads by its layer though it comes first in
    // the tree; "flat" beats "first" as the later sibling, mirrored and without depth as it is.
    // The alpha of 0 also takes out the child of "faded", whatever its parent's layer. "clipped"
    // would reach from -500 to 1500, but its mask ends at 450.
    screen(R"(<object name="raised" size="100" layer="1" target="true"/>
        <object name="first" size="100" target="true"/>
        <object name="flat" size="100" at="0 0 -5100" scale="-1 1 0" target="true"/>
        <object name="decoration" size="100"/>
        <object name="hidden" size="100" target="true" active="false"/>
        <object name="faded" size="100" alpha="0" layer="2" target="true"><object name="under_faded" size="100" target="true"/></object>
        <object size="100" at="500 0" mask="true"><object name="clipped" size="2000" target="true"/></object>)");
    std::vector<std::string> names;
    for (const Object& target : world().hit_test({10, 10})) {
        names.push_back(target.name());
    }
    EXPECT_THAT(names, ElementsAre("raised", "flat", "first"));
}

TEST_F(Widgets, AButtonFiresOnlyWhenEnabledUncoveredAndReleasedOnIt) {
    const Object root = screen(R"x(<object name="button" size="100" press="Probe.note(hit); show(cover)"/>
        <object name="cover" target="true" active="false"/>)x");
    // The button spans -50 to 50, so a release at 300 is off it. The click after that lands on it
    // while it is disabled. Neither may leave a note.
    press({0, 0});
    move({300, 0});
    release();
    root["button"].get<Button>().set_enabled(false);
    click({0, 0});
    EXPECT_THAT(Probe::events, IsEmpty());

    root["button"].get<Button>().set_enabled(true);
    // The first click notes "hit" and shows the cover, a target later in the tree. The second
    // click meets the cover, so there is just one note.
    click({0, 0});
    click({0, 0});
    EXPECT_THAT(Probe::events, ElementsAre("screen hit"));
}

TEST_F(Widgets, TogglesAndSlidersReportTheirValues) {
    const Object root = screen(R"(<use template="checkbox" at="0 300" change="Probe.note"/>
        <use template="slider" name="volume" max="10" whole_numbers="true" change="Probe.note"/>)");
    click({0, 300});
    // 7.6 along the slider: a whole-number one takes the whole part.
    press({130, 0});
    // Far past the end of the slider the value stops at the maximum, 10.
    move({900, 0});
    release();
    EXPECT_THAT(Probe::events, ElementsAre("screen true", "screen 7", "screen 10"));

    // A maximum of 0 leaves no range to take a share of; the fill must still get a definite width,
    // 0.
    root["volume"].get<Slider>().set_max(0);
    EXPECT_EQ(root["Fill"].size().x, 0);
}

TEST_F(Widgets, AFieldCountsUtf16UnitsAndEditsWholeCharacters) {
    const TextField& field =
        screen(R"(<use template="text_field" name="f" max_length="5"/>)")["f"].get<TextField>();
    // The field has not been clicked yet, so this text must not turn up in it later.
    input_.text = "ignored";
    frame();
    click({0, 0});
    // Of the 5 units, ë takes one, the emoji two, x and y one each, so z no longer fits. The line
    // break is dropped and uses up none of them.
    input_.text = "ë😀\nxyz";
    frame();
    EXPECT_EQ(field.value, "ë😀xy");
    // Two steps left put the caret between the emoji and x. One backspace must then take both
    // units of the emoji, since half of it would be broken text.
    input_.keys = {Key::left, Key::left, Key::backspace};
    frame();
    EXPECT_EQ(field.label->text, "ëxy");
}

TEST_F(Widgets, AFieldSelectsAsADesktopDoesAndTypingReplacesTheSelection) {
    const TextField& field = screen(R"(<use template="text_field" name="f"/>)")["f"].get<TextField>();
    click({0, 0});
    input_.text = "hello world";
    frame();
    struct Case {
        std::vector<Key> keys;
        std::string typed, expected;
    };
    // The cases share one field, and each starts from the text and caret that the one before it
    // left, so their order matters. In the third, typing nothing must not delete the selected
    // "yz". In the sixth, the caret steps back before f, abcde is selected and erased, and "f"
    // remains.
    for (const auto& [keys, typed, expected] : std::initializer_list<Case>{
             {{Key::select_all}, "x", "x"},
             {{Key::select_left}, "yz", "yz"},
             {{Key::home, Key::select_right, Key::select_right}, "", "yz"},
             {{Key::home, Key::select_end, Key::backspace}, "", ""},
             {{}, "abcdef", "abcdef"},
             {{Key::left, Key::select_home, Key::erase}, "", "f"},
             {{Key::select_all, Key::right}, "g", "fg"},
             {{Key::select_all, Key::cut}, "", ""},
         }) {
        // A player's keys and typing come in frames of their own.
        input_.keys = keys;
        frame();
        // A frame without any input: the selection has to outlast it.
        frame();
        input_.text = typed;
        frame();
        EXPECT_EQ(field.value, expected) << typed;
    }
}

TEST_F(Widgets, AFieldKeepsWhatThePointerSelectedUntilTheNextKey) {
    const TextField& field = screen(R"(<use template="text_field" name="f"/>)")["f"].get<TextField>();
    click({0, 0});
    input_.text = "hello world";
    frame();
    // The drag runs from left of the text to right of it and so selects all of it. The idle frame
    // after the release must not drop the selection, or x would be added to the old text.
    press({-300, 0});
    move({300, 0});
    release();
    frame();
    input_.text = "x";
    frame();
    EXPECT_EQ(field.value, "x");
}

TEST_F(Widgets, AListKeepsCellsOnlyForWhatIsInViewAlsoWhileHidden) {
    RecyclingList& list = list_of(10000);
    list.object().hide();
    list.jump_to(7000);
    EXPECT_EQ(list.cell_at(7000).text(), "7000");
    // The cell jumped to stands at the top of the view: half the height of 400 less half a cell,
    // 200 - 50 = 150.
    EXPECT_EQ(list.cell_at(7000).position().y, 150);
    EXPECT_FALSE(list.cell_at(0));
    // Four cells fill the view. The bound leaves two to spare and still fails if cells pile up
    // with the jump.
    EXPECT_LE(list.object()["Content"].children().size(), 6);

    // Without a count the list is empty: a jump has nowhere to go, and the old cells are gone.
    list.reload({});
    list.jump_to(3);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_FALSE(list.cell_at(0));
}

TEST_F(Widgets, AListOfNoSetLanesHasAsManyAsFitAndFollowsItsWidth) {
    define(R"x(<template name="cell"><text size="300 100"/></template>)x");
    // Two lanes need 300 + 20 + 300 = 620 of the 650, and a third would need 940. Rows lie 100 +
    // 20 = 120 apart.
    RecyclingList& list =
        screen(R"(<list name="list" size="650 400" cell="cell" lanes="0" gap="20"/>)")["list"]
            .get<RecyclingList>();
    list.reload({.count = 10, .fill = [](Object cell, int index) { cell.set_text(index); }});
    EXPECT_EQ(list.cell_at(1).position().y, list.cell_at(0).position().y);
    EXPECT_EQ(list.cell_at(2).position().y, list.cell_at(0).position().y - 120);

    list.object().set_size({960, 400});
    // At 960 three lanes fit, and this frame lets the list lay itself out anew. Cell 2 moves up
    // into the first row, and cell 3 begins the second.
    frame();
    EXPECT_EQ(list.cell_at(2).position().y, list.cell_at(0).position().y);
    EXPECT_EQ(list.cell_at(3).text(), "3");
    EXPECT_EQ(list.cell_at(3).position().y, list.cell_at(0).position().y - 120);
}

TEST_F(Widgets, DraggingAListScrollsWithMomentumInsteadOfClicking) {
    RecyclingList& list = list_of(100);
    // Pulling the content up by 100 scrolls by 100. After the release it must run on by more than
    // 50, and the button in the cell where the drag began must not fire.
    press({0, -150});
    move({0, -50});
    EXPECT_FLOAT_EQ(list.offset(), 100);
    release();
    play(2);
    EXPECT_GT(list.offset(), 150);
    EXPECT_THAT(Probe::events, IsEmpty());

    list.scroll_to(0);
    click({0, 150});
    EXPECT_THAT(Probe::events, ElementsAre("screen cell"));
    input_.pointer.wheel = -1;
    play(1);
    EXPECT_GT(list.offset(), 100);
}

TEST_F(Widgets, AListCanBeStoppedInMidDragAndACellCarriedOff) {
    RecyclingList& list = list_of(100);
    press({0, -150});
    move({0, -100});
    // The first 50 units of the drag have counted. From here the other 250 and any momentum must
    // not, and the list must leave the cell where move_to sends it.
    list.scrollable = false;
    list.cell_at(1).move_to({700, 0});
    move({0, 150});
    release();
    play(0.5f);
    EXPECT_FLOAT_EQ(list.offset(), 50);
    EXPECT_NEAR(list.cell_at(1).position().x, 700, 0.01);
}

} // namespace
} // namespace engine
