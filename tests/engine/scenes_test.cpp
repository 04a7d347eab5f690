/*
 * Builds scenes, templates and controllers from short pieces of XML, lets the world run by frames
 * and compares names, places and noted events with expected ones. Scene loads and triggers only
 * take effect in the next frame(), so the tests look both before and after it. Probe::events is
 * the shared record: probes and NotingHook append to it, and its order is part of what is checked.
 * Scenes and Animators are the same fixture under two names, which only groups the tests.
 */
#include "engine/world_fixture.h"
#include "support/build_info.h"
#include "support/files.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Scenes = WorldFixture;
using Animators = WorldFixture;

TEST_F(Scenes, TheLastRequestWinsAndOnlyKeptObjectsSurvive) {
    add_scenes({{"A", R"(<scene><object name="kept"/><object name="old"><Probe/></object></scene>)"},
                {"B", R"(<scene><object name="new"><Probe partner="new"/></object></scene>)"}});
    world().load_scene("A");
    frame();
    world().find("kept").keep_across_scenes();
    // Drops what the first load noted, so that the list below holds the change of scene alone.
    Probe::events.clear();

    world().load_scene("A");
    world().load_scene("B");
    // Both requests are still waiting here; the running scene changes in frame().
    EXPECT_EQ(world().scene_name(), "A");
    frame();
    EXPECT_EQ(world().scene_name(), "B");
    EXPECT_TRUE(world().find("kept"));
    // Had the second A been loaded on the way to B, its probe would have noted a creation too. The
    // old scene goes before the new one comes.
    EXPECT_THAT(Probe::events, ElementsAre("old destroyed", "new created", "new started"));
}

TEST_F(Scenes, AFaultNamesFileAndLineAndLeavesTheOldSceneRunning) {
    // From a faulty element to a part of its message. The messages also name the scenes, so each
    // has to be different.
    const std::map<std::string, std::string> faults = {
        {"<object>", "mismatch"},
        {"<sprocket/>", "unknown element <sprocket>"},
        {"<object><Sprocket/></object>", "unknown component"},
        {"<object><Probe numbre='1'/></object>", "no field \"numbre\""},
        {"<object><Probe number='many'/></object>", "not a suitable number"},
        {"<object><Probe partner='nobody'/></object>", "no object \"nobody\""},
        {"<object press='Probe.nothing'/>", "no handler \"nothing\""},
        {"<object press='Probe.note(x)'/>", "the scene has no Probe"},
        {"<image picture='nothing'/>", "no picture"},
        {"<text style='nothing'/>", "no style"},
        {"<use template='nothing'/>", "no template"},
        {"<use template='button' anchor='askew'/>", "is not one of"},
        {"<object at='{nothing} 0'/>", "nothing is named"},
    };
    std::map<std::string, std::string> scenes = {{"Good", "<scene/>"}};
    for (const auto& [element, complaint] : faults) {
        scenes[complaint] = "<scene>\n" + element + "</scene>";
    }
    add_scenes(scenes);
    // A sound scene has to be running first, or there would be nothing for a failed load to leave
    // in place.
    world().load_scene("Good");
    frame();
    for (const auto& [element, complaint] : faults) {
        world().load_scene(complaint);
        frame();
        const std::string place = "scenes/" + complaint + ".xml:2";
        std::vector<std::string> errors = take_errors();
        ASSERT_THAT(errors, ElementsAre(HasSubstr(place))) << element;
        // The file's name contains the complaint, so the place is cut out first; otherwise this
        // would hold for any message.
        EXPECT_THAT(errors[0].erase(errors[0].find(place), place.size()), HasSubstr(complaint));
        EXPECT_EQ(world().scene_name(), "Good");
    }
}

TEST_F(Scenes, TemplatesStylesLoopsAndAnchorsPlaceObjects) {
    define(R"(<style name="small" size="20 10" tag="styled"/>
        <template name="framed" width="100"><object size="{width} 100"><object name="inner" inset="10"><slot/></object></object></template>)");
    const Object root = make(R"(<use template="framed" name="root" width="200" at="1000 0">
        <repeat var="i" to="2"><object name="item_{i}" style="small" anchor="top right" at="{-(i - 1) * 30} 0"/></repeat>
        </use>)");
    EXPECT_EQ(root.name(), "root");
    EXPECT_EQ(root["item_2"].parent().name(), "inner");
    EXPECT_EQ(root["item_2"].tag(), "styled");
    // The inner object is 200 - 2 * 10 = 180 wide, so its right edge is at 1000 + 90 = 1090. An
    // item 20 wide sits at 1080 there, and the second is shifted by -30 to 1050. Upwards it is 40
    // - 5 = 35.
    EXPECT_EQ(root["item_2"].position(), Vec3(1050, 35, 0));

    root.set_size({300, 100});
    EXPECT_EQ(root["inner"].size(), Vec2(280, 80));
    // The right edge is now at 1000 + 140 = 1140, so the item is at 1140 - 10 - 30 = 1100.
    EXPECT_EQ(root["item_2"].position(), Vec3(1100, 35, 0));
}

TEST_F(Scenes, WhatKeepsToAnEdgeFollowsTheWindowInEveryShapeAndScene) {
    const std::string corner = R"(<object name="corner" size="200 100" anchor="top left"/>)";
    add_scenes({{"A", "<scene>" + corner + R"(<object name="middle" size="200 100"/></scene>)"}});
    define("<template name='made_corner'>" + corner + "</template>");
    const auto places = [&](const std::vector<Object>& objects) {
        std::vector<Vec2> seen;
        for (const Object& object : objects) {
            seen.emplace_back(object.position());
        }
        return seen;
    };
    world().load_scene("A");
    frame();
    const Object copy = world().assets.prefab("made_corner").instantiate({});
    // On a canvas of 1920x1080 the left edge is -960 and the top 540; half the object's size
    // further in is (-860, 490).
    EXPECT_THAT(places({world().find("corner"), world().find("middle"), copy}),
                ElementsAre(Vec2(-860, 490), Vec2(0, 0), Vec2(-860, 490)));

    input_.window_size = {1280, 960};
    frame();
    // 1280x960 is taller in shape: the canvas stays 1920 wide and becomes 1440 high, so the top is
    // 720 and the corner at 670.
    EXPECT_THAT(places({world().find("corner"), world().find("middle"), copy}),
                ElementsAre(Vec2(-860, 670), Vec2(0, 0), Vec2(-860, 670)));
    world().find("corner").keep_across_scenes();
    world().load_scene("A");
    frame();
    input_.window_size = {1600, 720};
    frame();
    // The roots now include the kept corner beside the one that the scene brought anew. 1600x720
    // is wider in shape: the canvas is 2400x1080 and the left edge -1200, which gives -1100.
    for (const Object& root : world().roots()) {
        EXPECT_EQ(places({root}), std::vector{root.name() == "middle" ? Vec2(0, 0) : Vec2(-1100, 490)});
    }
}

TEST_F(Scenes, AFlowClosesTheGapOfAHiddenChild) {
    const Object row = make(R"(<object size="400 50" flow="row" gap="10" justify="start">
        <repeat var="n" in="a b c"><object name="{n}" size="100 50"/></repeat></object>)");
    // The row starts at -200: a is at -150, b at -40 and c at 70, each 100 + 10 further on.
    // Without b, c takes its place at -40.
    EXPECT_EQ(row["c"].position().x, 70);
    row["b"].hide();
    frame();
    EXPECT_EQ(row["c"].position().x, -40);
}

TEST_F(Scenes, ADamagedBundleGivesNothingAndAssetsOutliveASoundOne) {
    const testing::TempFolder folder;
    const std::string sound =
        *support::read_file(support::content_folder() / "Battle_Assets/chess_icons.bundle");
    const auto open = [&](const std::string& bytes) {
        support::write_file(folder.path() / "icons.bundle", bytes);
        return Bundle::open(folder.path() / "icons.bundle");
    };
    EXPECT_FALSE(open(sound.substr(0, sound.size() / 2)));
    EXPECT_FALSE(open("not a zip file"));

    std::string flipped = sound;
    // A zip file has an entry's name ahead of its data, and find() gives the first occurrence, so
    // 200 bytes on lies past the name. A single bit is changed.
    flipped[flipped.find("wKing.png") + 200] ^= 1;
    EXPECT_FALSE(open(flipped).picture("wKing"));

    // The bundle is a temporary and gone after this line, while the picture is still used on the
    // next.
    const Picture king = open(sound).picture("wKing");
    EXPECT_EQ(king.size(), Vec2(160));
}

/// Notes the states that name it.
struct NotingHook : StateHook {
    // The length comes from the controller: "opening" has 0.5 and is noted as "enter 0.5".
    void on_enter(float length) override { Probe::events.push_back(fmt::format("enter {}", length)); }
    void on_exit(float) override { Probe::events.push_back("exit"); }
};

// Registers the hook, so that the controller below can refer to it by name in its XML.
ENGINE_COMPONENT(NotingHook);

// The trigger "open" leads from shut to opening, which moves x from 0 to 100 in half a second and
// then goes on to the state "open", where x stays at 100. Only opening has the hook.
constexpr const char* door = R"(<controller name="door">
    <state name="shut"/>
    <state name="opening" length="0.5" next="open" hook="NotingHook"><track property="x" keys="0: 0; 0.5: 100"/></state>
    <state name="open"><track property="x" keys="0: 100"/></state>
    <transition from="shut" to="opening" trigger="open"/></controller>)";

TEST_F(Animators, ATriggerIsDroppedWhileHiddenButHoldsInTheFrameOfActivation) {
    define(door);
    const Object object = make(R"(<object animate="door" active="false"/>)");
    object.trigger("open");
    object.show();
    frame();
    EXPECT_EQ(object.get<Animator>().state_name(), "shut");

    // Hidden and shown again without a frame between, so that the trigger falls into the frame of
    // activation. The state is entered in frame(), not in trigger().
    object.hide();
    object.show();
    object.trigger("open");
    EXPECT_TRUE(Probe::events.empty());
    frame();
    EXPECT_THAT(Probe::events, ElementsAre("enter 0.5"));
}

TEST_F(Animators, APoseMovesWhatIsDrawnButNotThePositionAndEndsWithItsController) {
    define(door);
    const Object object = make(R"(<object size="10" animate="door"/>)");
    object.trigger("open");
    // Longer than the 0.5 of opening, so that its exit is noted too and the state "open" holds the
    // pose.
    play(0.7f);
    EXPECT_THAT(Probe::events, ElementsAre("enter 0.5", "exit"));
    EXPECT_EQ(object.bounds().centre(), Vec2(100, 0));
    EXPECT_EQ(object.position(), Vec3(0));

    // Taking the controller away ends the pose at once; no frame is needed before the bounds are
    // right.
    object.get<Animator>().play({});
    EXPECT_EQ(object.bounds().centre(), Vec2(0));
}

} // namespace
} // namespace engine
