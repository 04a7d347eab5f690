/*
 * Plays battles through the game's own screens, from the start panel to the reward, and compares
 * what the player sees with what the server holds. Each test builds a Player, which taps and looks
 * up objects by name, and on top of it a BattleDriver, which enters moves and waits until the turn
 * is the player's again. Refused, lost, held or edited replies are arranged on player.network
 * before the tap that sends the request. Afterwards the request counts, the account and the board
 * show whether a turn was played once and control came back.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/draw/letters.h"
#include "journeys/harness/battle_driver.h"
#include "server/opponent/opponent.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::IsEmpty;

namespace {

/// The hint of the first battle that is drawn on `background`, in the player's language.
std::string battle_hint(const std::string& background) {
    // The first page with this background wins, in the order of the views. When none has it, the
    // text at the end matches no hint, so the caller's comparison fails with a message that tells
    // why.
    for (const auto& [step, hints] : content().tutorial.views) {
        for (const tables::TutorialPage& hint : hints) {
            if (hint.background == background) {
                return tr(hint.text);
            }
        }
    }
    return "no such hint";
}

} // namespace

TEST(Battle, ANewPlayerIsLedThroughTheFirstBattleWinsItByTapsAndGetsTheReward) {
    Player player;
    BattleDriver battle(player);
    player.wants_hints = true;
    player.with_account().preferences.set_int("T_Battle", 0);
    player.load();
    user().Tutorial_game_after_install = true;
    player.tap("StartPANEL");
    player.wait_for_scene("Tavrinel3D");
    player.shot("loading", 0);
    player.wait_for("Game_Matchup");
    player.shot("matchup");
    player.wait_for("anim_LetsGo");
    player.shot("lets-go");
    // The buttons stand where they will stay, so that a press aimed during the banner lands after it.
    std::map<std::string, engine::Rect> buttons;
    // Only the buttons in sight are noted, by name, because the hidden ones of the speed and
    // autoplay sets have no place that a player could aim at.
    for (const Object& button : player.find("Buttons").children()) {
        if (button.shown()) {
            buttons[button.name()] = button.bounds();
        }
    }
    player.wait_for("_Tutorial");
    player.wait_until("the banner's end", [&] { return !player.sees("anim_LetsGo"); });
    for (const auto& [name, place] : buttons) {
        EXPECT_EQ(player.find(name).bounds(), place) << name;
    }
    EXPECT_TRUE(player.sees("autoplayButton_on"));
    player.shot("tutorial");
    player.tap("btn_next");
    player.tap("btn_next");
    // The last page still offers "next"; only the press after it swaps in repeat and close.
    EXPECT_FALSE(player.sees("btn_check"));
    player.tap("btn_next");
    EXPECT_EQ(player.text_of("info_page"), "3 / 3");
    player.tap("btn_check");

    player.shot("hint");
    // The first tap picks the piece, the second its target, and nothing is sent until btn_go. The
    // request then names piece 13 and the square 4/5, the one tapped second.
    battle.tap_square({2, 5});
    player.shot("selection");
    battle.tap_square({4, 5});
    player.shot("menu");
    player.tap("ATTACK_NORMAL");
    player.wait(0.3f);
    player.tap("btn_go");
    EXPECT_THAT(player.requests().back().request.url, EndsWith("/13/4/5/0/0/0/null"));
    player.shot("walk", 2.4f);
    battle.wait_for_turn();
    player.wait(0.1f);
    // The hint has moved on after the first full round, the player's move and the answer to it.
    EXPECT_EQ(player.text_of("Panel_Tutorial_STEP/Text"), battle_hint("hint_knight"));

    // Two presses take the speed from mode 0 over 1 to 2, the fast one, in which the rest of the
    // battle is played.
    player.tap("speedupButton");
    player.tap("speeddownButton");
    // The computer opponent's own search chooses the player's turns too. The end is checked before
    // each turn, so none is asked for once a king's fall or another end has closed the battle.
    while (!battle.controller().is_over()) {
        battle.play(opponent::choose_turn(battle.state(), opponent::strength_for(6), 1));
    }
    player.wait_for("anim_victory");
    // The banner comes over the board as the last blow left it.
    EXPECT_THAT(battle.differences(), IsEmpty());
    player.shot("victory", 3);
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    player.shot();
    // Gold is compared while the reward screen still stands, experience only after leaving it,
    // because it is the leave button that adds the experience to the account on the device.
    EXPECT_EQ(user().Gold, player.account().gold);
    battle.leave_reward();
    EXPECT_EQ(user().User_exp, player.account().experience);
    player.wait_for_scene("MainScreen");
}

TEST(Battle, ItIsResumedAfterTheGameWasKilledAndCanBeGivenUp) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 2);
    battle.enter({13, {4, 5}});
    // Loading anew stands for the killed game. The start panel then leads straight into the
    // battle, piece 13 stands where the move before the kill put it, and the single startBattle
    // request shows that the battle was taken up again and not begun a second time.
    player.load();
    player.tap("StartPANEL");
    player.wait_for_scene("Tavrinel3D");
    battle.wait_for_turn();
    EXPECT_EQ(battle.board().square_of(13), (Square{4, 5}));
    EXPECT_EQ(player.network.count("startBattle"), 1);

    // The quit panel hides the buttons and badges beside it, and leaves a begun move as it is.
    battle.tap_square({2, 4});
    // Both page buttons turn between the skills and the artefacts, of which cards carry none.
    for (const char* button : {"F_btn_right_info", "F_btn_left_info"}) {
        player.tap(std::string("_PlayerInfo/") + button);
        const bool artefacts = std::string_view(button) == "F_btn_right_info";
        EXPECT_EQ(player.sees("_PlayerInfo/_Artefakte"), artefacts);
        EXPECT_EQ(player.sees("_PlayerInfo/_Skills"), !artefacts);
        if (artefacts) {
            player.shot("artefacts");
        }
    }
    // With the piece on (2, 4) chosen, this tap on a target opens the attack menu. That is the
    // begun move which must outlast the quit panel.
    battle.tap_square({3, 4});
    const std::vector<std::string> beside = {"storyBonus", "speedupButton2", "autoplayButton_on"};
    for (const std::string& name : beside) {
        EXPECT_TRUE(player.sees(name)) << name;
    }
    player.tap("btn_quit");
    for (const std::string& name : beside) {
        EXPECT_FALSE(player.sees(name)) << name;
    }
    EXPECT_TRUE(player.sees("pnl_AttackMenue"));
    player.tap("quitPanel/btn_no");
    for (const std::string& name : beside) {
        EXPECT_TRUE(player.sees(name)) << name;
    }
    EXPECT_TRUE(player.sees("pnl_AttackMenue"));

    // Only the first attempt to give up is refused. Once its message is closed the player must be
    // able to move again, and the second attempt goes through.
    player.network.refuse("endMatch");
    player.tap("btn_quit");
    player.shot("quit");
    player.tap("btn_yes");
    player.tap("Messagebox/btn_ok");
    EXPECT_TRUE(battle.controller().awaits_player());
    player.tap("btn_quit");
    player.tap("btn_yes");
    // Who gives up sees the defeat at once.
    player.wait(0.2f);
    // This looks at the present moment after a short fixed wait. Waiting for the banner instead
    // would also pass if it came late.
    EXPECT_TRUE(player.sees("anim_lose"));
    player.shot("defeat");
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    player.shot("defeat");
    EXPECT_TRUE(player.sees("NoRewards"));
}

TEST(Battle, RefusalsAndFailedDownloadsAreShownAndGiveControlBack) {
    Player player;
    BattleDriver battle(player);
    player.with_account([](server::Account& account) { account.energy.amount = 0; });
    const auto start = [&] {
        player.start_at("Tavrinel3D", [] { battle_load().save_missiondetails(101, "normal"); });
    };
    start();
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3009));
    player.tap("Messagebox/btn_ok");
    player.wait_for_scene("MainScreen");

    player.with_account([](server::Account& account) { account.energy.amount = 50; });
    // The size has to be read before the file is removed, since file_size throws for a missing
    // file. It is kept as a fraction in units of 1 << 20 bytes: a bundle of 1,572,864 bytes is
    // expected as "1.5 MB".
    const auto card_bundle = player.folder.path() / "AssetData/Player_Assets/player_1.bundle";
    const double mib = static_cast<double>(std::filesystem::file_size(card_bundle)) / (1 << 20);
    std::filesystem::remove(card_bundle);
    player.network.lose_reply("getUpdate", 3);
    player.device.storage_mb = 0;
    start();
    // The warning gives the bundle's size as it is, and the download goes on behind it.
    EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_4"), fmt::format("{} MB", mib));
    EXPECT_EQ(player.text_of("NoFreeSpace/txt_info_3"), "0 MB");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(1102));
    // With room again and no more replies lost, the next load can fetch the removed bundle and
    // enter the battle.
    player.device.storage_mb = 10000;

    player.load();
    player.tap("StartPANEL");
    player.wait_for_scene("Tavrinel3D");
    battle.wait_for_turn();
    player.network.refuse("battleTurn");
    player.tap("autoplayButton_on");
    player.tap("Messagebox/btn_ok");
    // The button in sight names what a press would do, so autoplayButton_on means that the refusal
    // has switched autoplay off.
    EXPECT_TRUE(player.sees("autoplayButton_on"));
    player.network.lose_reply("battleTurn");
    battle.enter({13, {4, 5}});
    player.tap("btn_retry");
    battle.wait_for_turn();
    // One round is two entries, the player's move and the answer. The retry after the lost reply
    // must therefore not have added a second round.
    EXPECT_EQ(Api::GetInstance().getObject()->battledata.move_history.size(), 2);
}

TEST(Battle, AutoplayNeverHasTwoTurnsUnderWayAndAFaultyEntryStillEndsItsRound) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 2);
    player.expect_error("names the piece 77");
    // No piece has the number 77, so this entry cannot be played back. The board must still match
    // the reply when the round is over.
    player.network.edit_reply("battleTurn", [](auto& root) { root.data.battledata.move_history[0].ID = 77; });
    player.network.hold("battleTurn");
    // The held reply keeps the first turn under way through all four presses, so the second
    // switching on is the one that could send another request. The row ends with autoplay off;
    // otherwise the computer would go on after the release and the count would grow past one.
    for (const char* button :
         {"autoplayButton_on", "autoplayButton_off", "autoplayButton_on", "autoplayButton_off"}) {
        player.tap(button);
    }
    player.network.release("battleTurn");
    battle.wait_for_turn();
    EXPECT_EQ(player.network.count("battleTurn"), 1);
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST(Battle, TheSpeedAndAutoplayButtonsSayWhatTheyDo) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 0);
    battle.wait_for_turn();
    // Each press moves on to the next mode, and the button in sight names the mode in play.
    const struct {
        const char* button;
        const char* caption;
        int mode;
    } modes[] = {{"speedupButton", "1216_view_3d", 0},
                 {"speeddownButton", "1217_view_flat", 1},
                 {"speedupButton2", "1218_fast", 2},
                 {"speedupButton", "1216_view_3d", 0}};
    // The fourth row repeats the first to show that the modes go round, 0, 1, 2 and back to 0. It
    // is checked but not pressed, which leaves mode 0 in play.
    for (size_t i = 0; i < std::size(modes); ++i) {
        SCOPED_TRACE(modes[i].button);
        EXPECT_EQ(player.preferences.get_int("Animation"), modes[i].mode);
        EXPECT_TRUE(player.can_reach(player.find(modes[i].button)));
        EXPECT_TRUE(player.sees(std::string(modes[i].button) + "/" + modes[i].caption));
        if (i + 1 < std::size(modes)) {
            player.tap(modes[i].button);
        }
    }
    EXPECT_TRUE(player.sees("autoplayButton_on/1220_autoplay"));
    EXPECT_FALSE(player.sees("AutoplayBanner"));
    // Holding the reply keeps the computer's turn open, so the banner can be looked at and
    // autoplay switched off before the turn ends.
    player.network.hold("battleTurn");
    player.tap("autoplayButton_on");
    // While the computer plays, a banner says so.
    EXPECT_TRUE(player.sees("AutoplayBanner"));
    player.shot("autoplay");
    player.tap("autoplayButton_off");
    player.network.release("battleTurn");
    battle.wait_for_turn();
    EXPECT_FALSE(player.sees("AutoplayBanner"));
}

namespace {

/// The board with its frame.
engine::Rect board_area(Player& player) {
    // The Board object covers the squares alone, and the frame is reckoned from them: squares 1392
    // wide give an area 1440 wide, 24 more on each side. The divisor must stay a float, as whole
    // numbers would give 1 and lose the frame.
    const engine::Rect squares = player.find("Board").bounds();
    return engine::Rect::around(squares.centre(), squares.size() * (1440 / 1392.f));
}

} // namespace

TEST(Battle, InEveryWindowShapeTheBoardGrowsIntoTheRoomAndNothingOfTheHudOrThePanelsCoversIt) {
    Player player;
    BattleDriver battle(player);
    battle.skip_lessons();
    battle.start_mission(101, 0);
    battle.wait_for_turn();
    const struct {
        Vec2 window;
        bool grows;
    } shapes[] = {{{1280, 720}, false}, {{1600, 720}, false}, {{960, 720}, true},
                  {{720, 720}, true},   {{405, 720}, true},   {{1280, 720}, false}};
    // All shapes are tried in one running battle, so the layout has to follow each change. The
    // last is the first again and shows that a grown board also shrinks back.
    for (const auto& shape : shapes) {
        player.window_size = shape.window;
        player.wait(0.1f);
        SCOPED_TRACE(fmt::format("a window of {}x{}", shape.window.x, shape.window.y));
        const engine::Rect window = engine::Rect::around({0, 0}, world().visible_size()),
                           board = board_area(player);
        // An intersection equal to the board itself means that the board lies wholly inside the
        // window.
        EXPECT_EQ(window.intersection(board), board);
        // The board with its frame is 1440 high when it has not grown; the one unit more allows
        // for rounding.
        EXPECT_EQ(board.size().y > 1441, shape.grows);
        for (const char* part : {"PlayerSide/Plate", "EnemySide/Plate", "PlayerSide/Portrait",
                                 "EnemySide/Portrait", "Buttons", "Badges"}) {
            const engine::Rect hud = player.find(part).bounds();
            EXPECT_TRUE(board.intersection(hud).empty()) << part;
            EXPECT_EQ(window.intersection(hud), hud) << part;
        }
        // The panels of a chosen piece leave every square free to tap.
        for (const char* panel : {"_PlayerInfo", "_EnemyInfo", "pnl_AttackMenue"}) {
            // No piece is chosen, so these panels are hidden, and they are looked up from the root
            // of the world. They are held against the squares only, so a panel may reach over the
            // frame.
            const Object hidden = Object(&world().root()).find(panel);
            EXPECT_TRUE(player.find("Board").bounds().intersection(hidden.bounds()).empty()) << panel;
        }
    }
}
