/*
 * Builds small object trees from markup in a test world and checks how searches, references,
 * copies, reparenting and component events behave, then how routines run on components. Much of it
 * takes effect only as the world advances, so the tests call frame() or play() between an action
 * and what they expect of it. The routine tests share Walker, whose step counter shows how far a
 * routine has come. Errors that no routine catches are collected by the world and read with
 * take_errors().
 */
#include "engine/world_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Objects = WorldFixture;
using Routines = WorldFixture;

TEST_F(Objects, SearchesGoDepthFirstAndPassOverDoomedObjects) {
    const Object root = make(R"(<object name="root">
        <object name="a" active="false"><object name="twin" tag="inner"/></object>
        <object name="twin" tag="outer"/></object>)");
    // A search starts with the object itself. The inner twin is found from the root although its
    // parent is inactive, while the search through the world yields the outer one.
    EXPECT_EQ(root["root"], root);
    EXPECT_EQ(root["twin"].tag(), "inner");
    EXPECT_EQ(world().find("twin").tag(), "outer");
    EXPECT_FALSE(root.find("Twin"));

    const Object doomed = root["a"];
    // Destroying only dooms the object until the next frame: the handle still tests true, but
    // searches already pass it over, so a new object can take its name at once.
    doomed.destroy();
    EXPECT_EQ(root["twin"].tag(), "outer");
    const Object namesake = Object::create("a", root);
    EXPECT_EQ(root["a"], namesake);
    EXPECT_TRUE(doomed);

    frame();
    EXPECT_FALSE(doomed);
    // Destroying what is already gone does nothing, whereas other uses of the dead handle, such as
    // show(), throw.
    doomed.destroy();
    EXPECT_THROW(doomed.show(), Error);
}

TEST_F(Objects, AReferenceTakesTheNamesakeOfTheNarrowestScopeThatHasOne) {
    const Object root = make(R"(<object><object name="x" tag="far"/>
        <object><object name="x" tag="before"/>
          <object><object name="in_vain"><Probe partner="x"/></object></object>
          <object><object name="beside"><Probe partner="x"/></object><object name="x" tag="after"/></object>
        </object></object>)");
    // The search widens from the referrer outwards. Neither in_vain nor its parent holds an x, but
    // the next object out does, so "before" wins over "far", which comes first in the file. For
    // "beside" the parent already holds "after".
    EXPECT_EQ(root["in_vain"].get<Probe>().partner.tag(), "before");
    EXPECT_EQ(root["beside"].get<Probe>().partner.tag(), "after");
}

TEST_F(Objects, ACopyKeepsCurrentValuesAndItsReferencesPointIntoItself) {
    const Object root = make(R"(<object><object name="outside"/>
        <object name="card" active="false"><Probe label="caption" partner="outside"/><text name="caption"/></object>
        </object>)");
    root["caption"].set_text("changed");
    const Object copy = root["card"].copy(root, {30, 40, -5100});

    EXPECT_FALSE(copy.active());
    EXPECT_EQ(copy.position(), Vec3(30, 40, -5100));
    EXPECT_EQ(copy["caption"].text(), "changed");
    // The label pointed inside the card, so it now points to the copy's own caption; the partner
    // lay outside and stays shared.
    EXPECT_EQ(copy.get<Probe>().label->object(), copy["caption"]);
    EXPECT_EQ(copy.get<Probe>().partner, root["outside"]);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAlsoUnderAFlatMirroredParent) {
    const Object parent = make(R"(<object at="100 0" scale="-2 2 0" rotation="90"/>)");
    const Object child = make(R"(<object at="10 20" size="50"/>)");
    child.set_parent(parent);
    // A parent with a z scale of 0 has no inverse matrix, so the local pose can't come from simply
    // inverting it. For the same reason only x and y of the scale are compared.
    EXPECT_LT(glm::distance(child.position(), Vec3(10, 20, 0)), 0.001f);
    EXPECT_EQ(Vec2(child.world_scale()), Vec2(1));
    // The parent would become its own descendant.
    EXPECT_THROW(parent.set_parent(child), Error);
}

TEST_F(Objects, ComponentsStartInFileOrderWhenFirstShown) {
    const Object root = make(R"(<object name="a"><Probe/>
        <object name="b" active="false"><Probe/></object><object name="c"><Probe/></object></object>)");
    frame();
    root["b"].show();
    root["c"].destroy_after(0.1f);
    play(0.2f);
    // All three are created at once, hidden or not. The first frame starts a and c, b starts after
    // it is shown, and c goes 0.1 s later.
    EXPECT_THAT(Probe::events, ElementsAre("a created", "b created", "c created", "a started", "c started",
                                           "b started", "c destroyed"));
}

/// Routines that note how far they come.
struct Walker : Component {
    // Each step is counted before its wait, so count(3) stands at 1 at once, at 3 after 0.2 s and
    // ends after 0.3 s. The loop goes by the shared member, so a later count goes on from where
    // steps stands.
    Routine count(int to) {
        while (steps < to) {
            ++steps;
            co_await wait_seconds(0.1f);
        }
    }

    Routine destroy_own_object() {
        co_await next_frame();
        // The routine runs on to its next wait, so the first increment still happens and the
        // second never does.
        object().destroy();
        ++steps;
        co_await next_frame();
        ++steps;
    }

    // Throws one frame later into whatever awaits it, and never yields its int.
    Task<int> fail_later() {
        co_await next_frame();
        throw Error("stumbled");
    }

    Routine recover() {
        try {
            steps = co_await fail_later();
        } catch (const Error&) {
            steps = -1;
        }
        // Nothing catches this second failure, so it ends the routine and is reported.
        co_await fail_later();
    }

    Routine follow(Ref<Walker> other) {
        co_await other->count(3);
        steps = 100;
    }

    int steps = 0;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndGoOnWhileHidden) {
    Walker& walker = Object::create("walker").add<Walker>();
    const Running running = walker.run(walker.count(3));
    EXPECT_EQ(walker.steps, 1);
    walker.object().hide();
    play(0.2f);
    EXPECT_EQ(walker.steps, 3);
    play(0.1f);
    EXPECT_TRUE(running.done());
}

TEST_F(Routines, EndWithTheirObjectEvenWhenTheyDestroyItThemselves) {
    // The test shares ownership, so steps can still be read once the object is gone.
    const auto walker = std::make_shared<Walker>();
    Object::create("walker").add(walker);
    walker->run(walker->destroy_own_object());
    play(0.2f);
    EXPECT_EQ(walker->steps, 1);
    // On a component without its object the routine doesn't even reach its first step, or steps
    // would be 2.
    walker->run(walker->count(9));
    play(0.2f);
    EXPECT_EQ(walker->steps, 1);
}

TEST_F(Routines, MayAwaitTheRoutineOfAComponentThatGoesMeanwhile) {
    Walker& leader = Object::create("leader").add<Walker>();
    Walker& follower = Object::create("follower").add<Walker>();
    follower.run(follower.follow(leader));
    leader.object().destroy();
    // Longer than the 0.3 s that count(3) takes, so the follower has to be past its wait by now.
    play(0.5f);
    EXPECT_EQ(follower.steps, 100);
}

TEST_F(Routines, AnErrorReachesWhoeverAwaitsAndEndsOnlyThatRoutine) {
    Walker& failing = Object::create("failing").add<Walker>();
    Walker& other = Object::create("other").add<Walker>();
    failing.run(failing.recover());
    other.run(other.count(4));
    frame();
    EXPECT_EQ(failing.steps, -1);
    // The first failure was caught inside recover(), which set steps to -1, so nothing is reported
    // yet.
    EXPECT_THAT(take_errors(), IsEmpty());
    play(0.4f);
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("failing: stumbled")));
    // The other routine's fourth step comes 0.3 s after its start, untouched by the failure beside
    // it.
    EXPECT_EQ(other.steps, 4);
}

} // namespace
} // namespace engine
