/*
 * Checks the controls around the board: quitting while the server keeps its answer back, lesson
 * sequences with unusual pages, and the hooks that reset the two move panels. The fixture starts a
 * mission with the lessons put away, so each test begins on a board that is ready for taps. Tests
 * that need a lesson change its pages first, remove its flag, and then open it by moving a pawn
 * from {2, 5} to {4, 5}.
 */
#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
#include "client/battle2d/move_panel_hooks.h"
#include "journeys/harness/battle_driver.h"

using namespace journey;

namespace {

class FlatControls : public ::testing::Test {
protected:
    FlatControls() {
        player.options.battle_scene = "Tavrinel";
        // Has to come before the mission starts, or a lesson could open over the board that the
        // tests tap.
        battle.skip_lessons();
        battle.start_mission(101, 1);
    }

    Player player;
    BattleDriver battle{player};
};

TEST_F(FlatControls, AConfirmedQuitKeepsTheBoardStillUntilTheServerHasAnswered) {
    const Object square = player.find(client::square_name({2, 5}));
    player.network.refuse("endMatch");
    // Refused and held together: the request stays open until release(), and what then arrives is
    // the refusal. Both must be set before the quit is confirmed, as that sends the request.
    player.network.hold("endMatch");
    player.tap("btn_quit");
    player.tap("quitPanel/btn_yes");
    player.wait(1);
    EXPECT_TRUE(player.sees("touchBlockScreen"));
    EXPECT_FALSE(player.can_reach(square));

    // The refusal gives the board and its buttons back.
    player.network.release("endMatch");
    player.tap("Messagebox/btn_ok");
    EXPECT_FALSE(player.sees("touchBlockScreen"));
    EXPECT_TRUE(player.can_reach(square));
    EXPECT_TRUE(battle.controller().awaits_player());
    for (const char* button : {"speedupButton", "autoplayButton_on", "storyBonus"}) {
        EXPECT_TRUE(player.sees(button)) << button;
    }
}

TEST_F(FlatControls, ASequenceWithoutPagesCountsAsReadOnceItOpens) {
    // The key stays in the table with an empty list, which differs from an unknown name: the
    // sequence opens, has nothing to show, and sets its flag at once.
    user().content.tutorial.battle_sequences["SKILLWAHL"].clear();
    player.preferences.remove("Tutorial_B_SKILLWAHL");
    battle.tap_square({2, 5});
    battle.tap_square({4, 5});
    EXPECT_TRUE(player.sees("pnl_AttackMenue"));
    EXPECT_FALSE(player.sees("CanvasBattleTutorial"));
    EXPECT_EQ(player.preferences.get_int("Tutorial_B_SKILLWAHL"), 1);
}

TEST_F(FlatControls, APositionAfterAPagesTextHoldsFromTheNextPageOn) {
    const std::string language = user().User_language;
    tables::LocalizedText first, second;
    first.translations.fill("first");
    second.translations.fill("second");
    tables::TutorialPages& pages = user().content.tutorial.battle_sequences["SKILLWAHL"];
    const std::string background = pages.at(0).background;
    // The second page names a position but lists this language in texts_before_pos, so its text
    // still appears on the left and "right" takes hold afterwards. The third names none and
    // therefore appears on the right.
    pages = {{.background = background, .text = first, .text_pos = "left"},
             {.background = background, .text = second, .text_pos = "right", .texts_before_pos = {language}},
             {.background = background, .text = second}};
    player.preferences.remove("Tutorial_B_SKILLWAHL");
    battle.tap_square({2, 5});
    battle.tap_square({4, 5});
    EXPECT_EQ(player.text_of("LeftDialog/txt_tutorial_left"), "first");
    player.tap("LeftDialog/btn_tutorial");
    EXPECT_EQ(player.text_of("LeftDialog/txt_tutorial_left"), "second");
    EXPECT_FALSE(player.sees("RightDialog"));
    player.tap("LeftDialog/btn_tutorial");
    EXPECT_TRUE(player.sees("RightDialog"));
    EXPECT_FALSE(player.sees("LeftDialog"));
}

// The names that belong to one move panel, with a maker for its hook, so that one test body can
// run for both panels.
struct MovePanel {
    std::string panel, normal, loaded, controller;
    std::function<std::shared_ptr<engine::StateHook>()> hook;
};

const MovePanel move_panels[] = {
    {"pnl_PlayerMove", "b_PlayerMove_normal", "b_PlayerMove_loaded", "player_move",
     [] { return std::make_shared<client::PlayerMove_Normal>(); }},
    {"pnl_EnemyMove", "b_EnemyMove_normal", "b_EnemyMove_loaded", "enemy_move",
     [] { return std::make_shared<client::EnemyMove_Normal>(); }},
};

TEST_F(FlatControls, EachMovePanelHookClearsTheBoolsOfItsOwnPanelFoundByName) {
    const Object canvas = player.find("Canvas_AnimationsMove");
    for (const MovePanel& own : move_panels) {
        // Compares addresses, which works because own is a reference into the array. A copy would
        // match neither entry, and the first panel would be compared with itself.
        const MovePanel& other = &own == &move_panels[0] ? move_panels[1] : move_panels[0];
        SCOPED_TRACE(own.panel);
        const Object panel = canvas[own.panel];
        Animator& animator = panel.get<Animator>();
        Animator& others = canvas[other.panel].get<Animator>();
        const auto reads = [](const Animator& of, const MovePanel& names) {
            return std::pair(of.get_bool(names.normal), of.get_bool(names.loaded));
        };
        const auto set = [](Animator& of, const MovePanel& names, bool normal, bool loaded) {
            of.set_bool(names.normal, normal);
            of.set_bool(names.loaded, loaded);
        };
        const std::shared_ptr<engine::StateHook> hook = own.hook();

        // Only its own panel's two bools, and again without change.
        set(animator, own, true, true);
        set(others, other, true, true);
        hook->on_exit(0);
        EXPECT_EQ(reads(animator, own), std::pair(false, false));
        EXPECT_EQ(reads(others, other), std::pair(true, true));
        hook->on_exit(0);
        EXPECT_EQ(reads(animator, own), std::pair(false, false));
        set(others, other, false, false);

        // The scene's states carry the hooks.
        animator.set_bool(own.normal, true);
        // Nobody calls on_exit here. The animator passes through its states by itself, and leaving
        // them has to clear the bool.
        player.wait(0.7f);
        EXPECT_EQ(reads(animator, own), std::pair(false, false));

        // Placed on another animator, it clears the panel's bools and not that animator's.
        const Object stranger = Object::create("stranger");
        Animator& strangers = stranger.add<Animator>();
        // The same controller brings the same hooks, but they find their panel by name and not
        // through the animator on which they run.
        strangers.play(world().assets.controller(own.controller));
        player.frame();
        strangers.set_bool(own.normal, true);
        player.wait(0.4f);
        animator.set_bool(own.loaded, true);
        player.wait(0.2f);
        // The panel's animator is still in its loaded state, so its own exit cannot have cleared
        // the bool set 0.2 s ago. The stranger's exit did, and left the stranger's own bool set.
        EXPECT_EQ(animator.state_name(), "loaded");
        EXPECT_EQ(reads(animator, own), std::pair(false, false));
        EXPECT_TRUE(strangers.get_bool(own.normal));
        stranger.destroy();

        // A panel hidden, or in its place an object of its name without an animator, changes nothing and fails.
        panel.hide();
        EXPECT_THROW(hook->on_exit(0), std::exception);
        const Object impostor = Object::create(own.panel);
        EXPECT_THROW(hook->on_exit(0), std::exception);
        impostor.destroy();
        // The impostor has to be gone before the panel is shown again, or two objects would share
        // the name by which the hook looks.
        player.frame();
        panel.show();
        set(animator, own, true, false);
        hook->on_exit(0);
        EXPECT_EQ(reads(animator, own), std::pair(false, false));
    }
}

} // namespace
