#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/draw/letters.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"
#include "server/opponent/opponent.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

void open_with(server::BattleRecord& record, std::initializer_list<rules::Turn> turns) {
    record.turns = turns;
}

/// The hint of the first battle that is drawn on `background`, in the player's language.
std::string battle_hint(const std::string& background) {
    for (const auto& [step, hints] : content().tutorial.views) {
        for (const tables::TutorialPage& hint : hints) {
            if (hint.background == background) {
                return tr(hint.text);
            }
        }
    }
    return "no such hint";
}

/// What each hint of the first battle points its hand at, in their order; empty for a hint without a hand.
constexpr std::string_view pointed_at[] = {
    "pnl_2_5", "pnl_4_5", "ATTACK_NORMAL", "btn_go", "pnl_1_7", "pnl_3_6",  "btn_go", "pnl_1_6",
    "pnl_4_3", "btn_go",  "pnl_8_4",       "",       "",        "ATTACK_1", "btn_go", "speedButtons"};

float covered(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect common = a.intersection(b);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

bool within(Object object, const Object& ancestor) {
    for (; object; object = object.parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

/// Round the letters of the text on `object`, as they land on the canvas.
engine::Rect letters_of(const Object& object) {
    const engine::TextLayout& layout = object.get<engine::Text>().layout();
    const engine::Rect box = layout.lines().bounds;
    return {Vec2(object.to_world(Vec3(box.min, 0))), Vec2(object.to_world(Vec3(box.max, 0)))};
}

/// The shown objects named "Caption" at or below `object`.
void captions_within(const Object& object, std::vector<Object>& found) {
    if (object.name() == "Caption" && object.shown()) {
        found.push_back(object);
    }
    for (const Object& child : object.children()) {
        captions_within(child, found);
    }
}

/// Follows the hints of the first battle frame by frame: each bubble leaves in sight the object that its hand
/// points at, the marked squares, the move menu and the buttons, and the squares of the round just played;
/// each hand points at its object; and no hint stays while a move plays.
struct HintWatch {
    Player& player;
    std::vector<std::string> last_round;
    std::set<std::string> faults;

    /// The hint that the journey waits for next; of hints with the same text, the next from it counts.
    int awaited = 0;

    /// The index of the hint in sight, or -1.
    int shown() const {
        const Object panel = player.find("Panel_Tutorial_STEP");
        const auto& hints = content().tutorial.pages("Tavrinel3D_STEP");
        for (const Object& hint : panel ? panel.children() : std::vector<Object>()) {
            const Object text = hint.find("Text");
            if (!text || !text.shown()) {
                continue;
            }
            for (size_t n = 0; n < hints.size(); ++n) {
                const size_t i = (awaited + n) % hints.size();
                if (tr(hints[i].text) == text.text()) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    }

    void check() {
        const int index = shown();
        if (index < 0) {
            return;
        }
        const Object hint = player.find("Panel_Tutorial_STEP").children().front(),
                     drawn = hint.find("Bubble");
        if (!drawn) {
            return;
        }
        const engine::Rect bubble = drawn.bounds();
        const auto keep_clear = [&](const Object& object, const std::string& what) {
            if (object && object.shown() && covered(bubble, object.bounds()) > 1) {
                faults.insert(fmt::format("hint {} covers {}", index, what));
            }
        };
        const Object object =
            pointed_at[index].empty() ? Object() : player.find(std::string(pointed_at[index]));
        keep_clear(object, "the object it points at");
        for (const char* marks : {"pnl_PossibleSteps", "pnl_PossibleStepsSkill"}) {
            const Object layer = player.find(marks);
            for (const Object& mark : layer ? layer.children() : std::vector<Object>()) {
                keep_clear(mark, "a mark " + mark.name());
            }
        }
        keep_clear(player.find("pnl_AttackMenue"), "the move menu");
        keep_clear(player.find("Buttons"), "the buttons");
        for (const std::string& square : last_round) {
            keep_clear(player.find(square), "the last round's " + square);
        }
        const Object hand = hint.find("Hand");
        if (const Object finger = hand ? hand.find("Finger") : Object(); finger && finger.shown()) {
            const engine::Rect window = engine::Rect::around({0, 0}, world().visible_size());
            if (window.intersection(finger.bounds()) != finger.bounds()) {
                faults.insert(fmt::format("the hand of hint {} reaches out of the window", index));
            }
        }
        if (object && object.shown() && hand && hand.shown()) {
            const std::vector<Object> under = world().hit_test(Vec2(hand.position()));
            if (under.empty() || !within(under.front(), object)) {
                faults.insert(fmt::format("the hand of hint {} points at {}", index,
                                          under.empty() ? "nothing" : under.front().path()));
            }
        }
        // The captions under the buttons stay clear of an open card panel and of its close button.
        for (const char* panel : {"_PlayerInfo", "_EnemyInfo"}) {
            const Object open = player.find(panel);
            if (!open || !open.shown()) {
                continue;
            }
            std::vector<Object> captions;
            captions_within(player.find("Buttons"), captions);
            for (const Object& caption : captions) {
                for (const Object& part : {open, open.find("btn_close")}) {
                    if (covered(letters_of(caption.children().front()), part.bounds()) > 1) {
                        faults.insert(fmt::format("a caption lies over {}", part.path()));
                    }
                }
            }
        }
        if (const Object block = player.find("touchBlockScreen"); block && block.shown()) {
            faults.insert(fmt::format("hint {} stays while a move plays", index));
        }
    }
};

/// The squares whose piece changed from one board to the other.
std::vector<std::string> changed(const rules::Battle& before, const rules::Battle& after) {
    std::vector<std::string> squares;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (before.grid.at({y, x}) != after.grid.at({y, x})) {
                squares.push_back(fmt::format("pnl_{}_{}", y, x));
            }
        }
    }
    return squares;
}

} // namespace

TEST(Battle, EveryHintOfTheFirstBattleShowsItsObjectInEveryWindowShapeAndGoesWithItsStep) {
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{405, 720}}) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        player.window_size = window;
        BattleDriver battle(player);
        battle.start_first_battle_with_hints();
        HintWatch watch{player};
        player.each_frame = [&] { watch.check(); };
        rules::Battle before;
        const auto hint = [&](int index) {
            watch.awaited = index;
            player.wait_until(fmt::format("hint {}", index), [&] { return watch.shown() == index; });
            if (index == 0 || index == 4 || index == 7 || index == 10 || index == 15) {
                player.shot(fmt::format("hint-{}-{}x{}", index, window.x, window.y), 0.4f);
            }
        };
        // The round just played, with the moves of both sides.
        const auto next_turn = [&] {
            battle.wait_for_turn();
            const rules::Battle after = battle.state();
            watch.last_round = changed(before, after);
            before = after;
        };
        hint(0);
        before = battle.state();
        for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
            hint(index);
            if (pointed_at[index] == "btn_go") {
                // A quick click, whose button is gone before the frame ends.
                player.click("btn_go");
                next_turn();
            } else {
                player.tap(std::string(pointed_at[index]));
            }
        }
        hint(11);
        rules::Turn turn = opponent::choose_turn(battle.state(), opponent::strength_for(6), 1);
        battle.tap_square(battle.board().square_of(turn.piece));
        hint(12);
        battle.tap_square(turn.to);
        hint(13);
        player.tap("ATTACK_NORMAL");
        hint(14);
        player.tap("btn_go");
        next_turn();
        hint(15);
        player.tap("speedupButton");
        player.wait(0.5f);
        EXPECT_EQ(watch.shown(), -1);
        EXPECT_EQ(player.preferences.get_int("Tavrinel3D_STEP"), 1);
        player.each_frame = {};
        EXPECT_THAT(watch.faults, IsEmpty());
    }
}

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
    EXPECT_EQ(player.text_of("Panel_Tutorial_STEP/Text"), battle_hint("hint_knight"));

    player.tap("speedupButton");
    player.tap("speeddownButton");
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
    EXPECT_EQ(user().Gold, player.account().gold);
    EXPECT_EQ(user().User_exp, player.account().experience);
    battle.leave_reward();
    player.wait_for_scene("MainScreen");
}

TEST(Battle, ATentativeMoveIsTakenBackWhollyAndTheHelpShowsThePieceOnShow) {
    Player player;
    BattleDriver battle(player);
    battle.resume(1, [](server::BattleRecord& record) {
        open_with(record, {{13, {4, 5}}, {104, {5, 4}}});
        record.enemy.soldiers[3].skills = {{rules::SkillType::Bomb, rules::Kind::Knight, 77, 1}};
    });
    for (const char* way_back : {"btn_return", "_PlayerInfo/btn_close"}) {
        battle.tap_square({4, 5});
        player.shot("attack-mark");
        battle.tap_square({5, 4});
        EXPECT_FALSE(player.sees("pnl_player_104"));
        player.tap(way_back);
        EXPECT_THAT(battle.differences(), IsEmpty());
        EXPECT_FALSE(player.sees("pnl_AttackMenue"));
    }
    battle.tap_square({8, 4});
    // The help button puts the touched piece's panel away first.
    player.tap("btn_help");
    EXPECT_FALSE(player.sees("_EnemyInfo"));
    player.tap("GameTutorialHelp/btn_close");
    battle.tap_square({8, 4});
    player.tap("_EnemyInfo/pnl_Player_ATT_1_Info");
    EXPECT_THAT(player.text_of("txt_tutorial"), HasSubstr("77"));
    player.shot("skill-help");
    player.tap("tap_game");
    player.tap("btn_left");
    EXPECT_EQ(player.text_of("txt_tutorial_page"), "6/6");
    player.shot("help");
    player.tap("btn_guide");
    EXPECT_THAT(shown_page(player), EndsWith("/pages/tutorial/" + language()));
    close_page_view(player);
    EXPECT_TRUE(player.links.opened.empty());
}

TEST(Battle, ASkillWhoseNameOrReachIsSpelledOtherwiseOrThatOnlyCastlingFiresHasNoTargets) {
    struct Case {
        const char* first_skill;
        const char* second_direction;
        std::array<bool, 3> open;
    };
    for (const Case& spelled :
         {Case{"bomb", "queen", {false, false, true}}, Case{"Fireblast", "Queen", {false, true, true}}}) {
        SCOPED_TRACE(spelled.first_skill);
        Player player;
        BattleDriver battle(player);
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            std::vector<protocol::CARDSkills>& skills = root.data.battledata.piece(13).CARD_Skills;
            skills.at(0).SKILL_TYP = spelled.first_skill;
            skills.at(1).SKILL_DIRECTION = spelled.second_direction;
        });
        battle.resume(1, [](server::BattleRecord& record) {
            const rules::Skill bomb{rules::SkillType::Bomb, rules::Kind::Queen, 10, 0};
            record.player.soldiers[12].skills = {bomb, bomb, bomb};
        });
        if (spelled.second_direction == std::string_view("queen")) {
            // The reach icon is named after the direction as it is spelled.
            player.expect_error("no asset \"queenW\"");
        }
        battle.tap_square({2, 5});
        battle.tap_square({4, 5});
        for (int slot = 0; slot < 3; ++slot) {
            const std::string button = fmt::format("ATTACK_{}", slot + 1);
            EXPECT_EQ(player.find(button).get<Button>().enabled, spelled.open[slot]) << button;
            EXPECT_EQ(player.sees(fmt::format("{}/{}_BLOCK", button, button)), !spelled.open[slot]) << button;
        }
    }
}

TEST(Battle, APawnIsPromotedToTheChosenKindAlsoByACaptureThatOnlyCheerMakesPossible) {
    // Only the aura's own spelling counts on the device: with "cheer" the capture looks too weak to promote.
    for (const std::string cheer : {"Cheer", "cheer"}) {
        SCOPED_TRACE(cheer);
        Player player;
        BattleDriver battle(player);
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.battledata.piece(1).CARD_PASSIV.at(0).PASSIV_TYPE = cheer;
        });
        battle.resume(1, [](server::BattleRecord& record) {
            for (server::Soldier& soldier : record.enemy.soldiers) {
                soldier.passives.clear();
                soldier.health = 10;
            }
            record.enemy.soldiers[0].health = 25;
            record.player.soldiers[8].attack = 20;
            record.player.soldiers[0].passives = {{rules::PassiveType::Cheer, 5}};
            open_with(record, {{9, {4, 1}},
                               {108, {6, 8}},
                               {9, {5, 1}},
                               {108, {5, 8}},
                               {9, {6, 1}},
                               {108, {4, 8}},
                               {9, {7, 2}},
                               {107, {6, 7}},
                               {1, {6, 1}},
                               {107, {5, 7}}});
        });
        battle.tap_square({7, 2});
        battle.tap_square({8, 1});
        player.tap("btn_go");
        if (cheer == "cheer") {
            EXPECT_FALSE(player.sees("btn_Knight"));
            continue;
        }
        player.shot("promotion");
        player.tap("btn_Knight");
        battle.wait_for_turn();
        EXPECT_EQ(battle.board().piece(9).CARD_TYPE, "Knight");
    }
}

TEST(Battle, ItIsResumedAfterTheGameWasKilledAndCanBeGivenUp) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 2);
    battle.enter({13, {4, 5}});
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
    player.device.storage_mb = 10000;

    player.load();
    player.tap("StartPANEL");
    player.wait_for_scene("Tavrinel3D");
    battle.wait_for_turn();
    player.network.refuse("battleTurn");
    player.tap("autoplayButton_on");
    player.tap("Messagebox/btn_ok");
    EXPECT_TRUE(player.sees("autoplayButton_on"));
    player.network.lose_reply("battleTurn");
    battle.enter({13, {4, 5}});
    player.tap("btn_retry");
    battle.wait_for_turn();
    EXPECT_EQ(Api::GetInstance().getObject()->battledata.move_history.size(), 2);
}

TEST(Battle, AutoplayNeverHasTwoTurnsUnderWayAndAFaultyEntryStillEndsItsRound) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 2);
    player.expect_error("names the piece 77");
    player.network.edit_reply("battleTurn", [](auto& root) { root.data.battledata.move_history[0].ID = 77; });
    player.network.hold("battleTurn");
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

TEST(Battle, TheRewardScreenShowsALevelUpBeforeItLeaves) {
    Player player;
    BattleDriver battle(player);
    player.with_account([](server::Account& account) { account.experience = 69; });
    battle.start_mission(101, 2);
    battle.autoplay_to_reward();
    player.tap("btn_leave");
    EXPECT_EQ(player.text_of("txt_level"), std::to_string(player.account().level));
    player.shot("level-up");
    player.tap("btn_leave");
    player.wait_for_scene("MainScreen");
}

namespace {

/// The board with its frame.
engine::Rect board_area(Player& player) {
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
    for (const auto& shape : shapes) {
        player.window_size = shape.window;
        player.wait(0.1f);
        SCOPED_TRACE(fmt::format("a window of {}x{}", shape.window.x, shape.window.y));
        const engine::Rect window = engine::Rect::around({0, 0}, world().visible_size()),
                           board = board_area(player);
        EXPECT_EQ(window.intersection(board), board);
        EXPECT_EQ(board.size().y > 1441, shape.grows);
        for (const char* part : {"PlayerSide/Plate", "EnemySide/Plate", "PlayerSide/Portrait",
                                 "EnemySide/Portrait", "Buttons", "Badges"}) {
            const engine::Rect hud = player.find(part).bounds();
            EXPECT_TRUE(board.intersection(hud).empty()) << part;
            EXPECT_EQ(window.intersection(hud), hud) << part;
        }
        // The panels of a chosen piece leave every square free to tap.
        for (const char* panel : {"_PlayerInfo", "_EnemyInfo", "pnl_AttackMenue"}) {
            const Object hidden = Object(&world().root()).find(panel);
            EXPECT_TRUE(player.find("Board").bounds().intersection(hidden.bounds()).empty()) << panel;
        }
    }
}

TEST(Battle, The3DSceneWaitsASecondBeforeItsStartRequestAndTheFlatOneAsksAtOnce) {
    for (const auto& [scene, wait] : {std::pair{"Tavrinel3D", 1.0}, {"Tavrinel", 0.0}}) {
        Player player;
        std::optional<double> start, asked;
        player.each_frame = [&] {
            if (!start && world().scene_name() == scene) {
                start = world().time.steady;
            }
            if (start && !asked && player.network.count("startBattle") > 0) {
                asked = world().time.steady;
            }
        };
        player.start_at(scene, [] { battle_load().save_missiondetails(101, "normal"); });
        player.wait_until("the start request", [&] { return asked.has_value(); });
        EXPECT_NEAR(*asked - *start, wait, 0.1) << scene;
        player.each_frame = {};
    }
}
