/*
 * Plays whole battles on one scene by taps and entered moves, and checks what the player then
 * sees: lesson pages, value popups, panel figures, the marks of a check and the end of a match. A
 * test first sets up its case through preferences, the battle record or an edited reply, and has
 * to do so before the battle starts or the move is entered. It then waits for an object or for the
 * player's turn before it reads the screen. Lesson flags in the preferences link the tests to the
 * pages: a cleared flag brings its lesson up, and the taps that close it set the flag again.
 */
#include <gmock/gmock.h>

#include "client/battle2d/battle_tutorial.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/overflow.h"
#include "journeys/harness/scripted_peer.h"
#include "rules/skill_facts.h"
#include "server/opponent/opponent.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum rules::PassiveType;

namespace {

class FlatBattle : public ::testing::Test {
protected:
    FlatBattle() { player.options.battle_scene = "Tavrinel"; }

    /// The texts of the popups that appear while the action panels are next in sight.
    std::vector<std::string> popups_of_duel(const std::string& moment) {
        // The opposing card is awaited first, because the loop below ends in the first frame
        // without the player's card; started too early, it would return an empty list.
        player.wait_for("EnemyAction_Panel/Card");
        std::vector<Object> seen;
        std::vector<std::string> texts;
        while (player.sees("PlayerAction_Panel/Card")) {
            for (const Object& popup : player.find_all("value_popup")) {
                // Popups are told apart by object and not by text. One that stays for many frames
                // counts once, while two with the same text count twice, as the two "-10" of the
                // Punch do.
                if (std::ranges::find(seen, popup) == seen.end()) {
                    seen.push_back(popup);
                    texts.push_back(popup["Text"].text());
                    player.shot(fmt::format("{}-{}", moment, texts.size()), 0.2f);
                }
            }
            player.frame();
        }
        return texts;
    }

    static std::string stat(const char* panel, const char* row) {
        return world().find(panel)[row]["Value"].text();
    }

    // Call it after skip_lessons, so that the one lesson under test comes up again and the others
    // stay out of the way.
    void forget(const std::string& lesson) { player.preferences.remove("Tutorial_B_" + lesson); }
    bool has_read(const std::string& lesson) {
        return player.preferences.get_int("Tutorial_B_" + lesson) == 1;
    }

    Player player;
    // Built from player, so it has to be declared after it: members are constructed in this order
    // and destroyed in the reverse one.
    BattleDriver battle{player};
};

TEST_F(FlatBattle, ANewPlayerReadsEachPageOnceAndWinsByTaps) {
    player.with_account().preferences.set_int("T_Battle", 0);
    battle.start_mission(101, 1);
    // This scene's pages close with the press after the last one.
    for (int page = 1; page <= 3; ++page) {
        // The number is read before the tap, so the third pass sees "3 / 3" and its tap closes the
        // pages.
        EXPECT_EQ(player.text_of("info_page"), fmt::format("{} / 3", page));
        player.tap("btn_next");
    }
    EXPECT_FALSE(player.sees("_Tutorial"));
    EXPECT_EQ(player.preferences.get_int("T_Battle"), 1);

    battle.tap_square({7, 5});
    EXPECT_TRUE(player.sees("_EnemyInfo"));
    // A first page puts the opposing piece's panel away.
    battle.tap_square({2, 5});
    EXPECT_FALSE(player.sees("_EnemyInfo"));
    EXPECT_TRUE(player.sees("_PlayerInfo"));
    player.shot("lesson-pawn");
    battle.tap_square({4, 5});
    player.shot("lesson-menu");
    player.tap("btn_tutorial");
    player.shot("lesson-confirm");
    // The flag comes with the closing of the last page, not with the opening: after the first tap
    // the lesson is still unread, after the second it is read.
    EXPECT_FALSE(has_read("SKILLWAHL"));
    player.tap("btn_tutorial");
    EXPECT_TRUE(has_read("SKILLWAHL"));
    EXPECT_FALSE(has_read("Pawns"));
    // The pawn set out from {2, 5}. While the menu is untouched, a tap there takes the step to {4,
    // 5} back, so the menu goes and the board shows no differences.
    battle.tap_square({2, 5});
    EXPECT_FALSE(player.sees("pnl_AttackMenue"));
    EXPECT_THAT(battle.differences(), IsEmpty());
    // Once a button of the menu is pressed, the vacated square no longer takes the move back.
    battle.tap_square({2, 5});
    battle.tap_square({4, 5});
    player.tap("ATTACK_NORMAL");
    EXPECT_FALSE(player.sees("pnl_player_marker"));
    battle.tap_square({2, 5});
    EXPECT_TRUE(player.sees("pnl_AttackMenue"));
    // With ATTACK_NORMAL pressed, the tap on {2, 5} has left the menu open, so the step is taken
    // back by this button instead.
    player.tap("btn_return");
    EXPECT_THAT(battle.differences(), IsEmpty());

    while (!player.sees("anim_victory")) {
        // Pages are cleared before a turn is chosen, since an open lesson can hold the playback up
        // and the turn would not come back to the player.
        if (player.sees("btn_tutorial")) {
            player.tap("btn_tutorial");
        } else if (battle.controller().awaits_player()) {
            battle.enter(opponent::choose_turn(battle.state(), opponent::strength_for(6), 1));
        }
        // An ASSERT, because it leaves the test: after a defeat anim_victory would not appear and
        // the loop would go on without end.
        ASSERT_FALSE(player.sees("anim_lose"));
        player.wait(0.2f);
    }
    EXPECT_TRUE(has_read("SCHACH_PLAYER"));
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
}

/// The first pages look once a second for the loading panel, and come over the match-up once it has gone.
TEST_F(FlatBattle, TheFirstPagesComeInTheSecondThatTheLoadingPanelGoes) {
    player.with_account().preferences.set_int("T_Battle", 0);
    double start = 0;
    // Set before the start, so that the scene's first frame is not missed. Zero stands for "not
    // seen yet", which keeps later frames from moving the start.
    player.each_frame = [&] {
        if (start == 0 && world().scene_name() == "Tavrinel") {
            start = world().time.game;
        }
    };
    player.start_at("Tavrinel", [] { battle_load().save_missiondetails(101, "normal"); });
    player.wait_until("the board", [&] { return !player.sees("SceneSwitchPanel"); });
    const double loaded = world().time.game;
    EXPECT_FALSE(player.sees("_Tutorial"));
    player.wait_until(
        "the first page", [&] { return player.sees("_Tutorial"); }, 1.1f);
    const double seconds = world().time.game - start;
    // The look happens on whole seconds counted from the scene's start: 3.05 s is 0.05 from a
    // whole number and passes, 3.5 s is 0.5 away and fails. The next line adds that no look was
    // left out after the panel had gone.
    EXPECT_NEAR(seconds, std::round(seconds), 0.07);
    EXPECT_LE(world().time.game - loaded, 1.01);
    EXPECT_TRUE(player.sees("Game_Matchup"));
    EXPECT_EQ(player.text_of("info_page"), "1 / 3");
    player.shot("first-page-over-the-match-up", 0.3f);
}

TEST_F(FlatBattle, EveryPageFitsItsBoxAndAnUnknownOneHoldsNothingUp) {
    battle.start_mission(101, 0);
    BattleTutorial& tutorial = scripts().get<BattleTutorial>();
    // done() is read straight after the run, so a sequence that the table lacks must end without
    // waiting for a tap or for the next look at the flag.
    EXPECT_TRUE(tutorial.run(tutorial.WaitforTutorial("Nonsense")).done());

    // Each skill needs a sequence for either side, so Punch asks for both Punch_PLAYER and
    // Punch_ENEMY.
    for (const std::string_view skill : rules::skill_names) {
        for (const char* side : {"_PLAYER", "_ENEMY"}) {
            EXPECT_TRUE(content().tutorial.battle_sequences.contains(std::string(skill) + side))
                << skill << side;
        }
    }
    for (const auto& [key, pages] : content().tutorial.battle_sequences) {
        // The part before the first underscore is the type: Punch_PLAYER gives Punch. A type
        // without a display name leaves the subject empty, as for pages that are not about a
        // skill.
        const std::string type = support::split(key, '_').front();
        BattleTutorial::Subject subject;
        if (const std::string& name = get_skillname_from_xml_for_skill(type); !name.empty()) {
            subject = {type, name};
        }
        const Running waiting = tutorial.run(tutorial.WaitforTutorial(key, subject));
        for (size_t page = 0; page < pages.size(); ++page) {
            // Checked before the tap, while this page is still the open one. After as many taps as
            // there are pages the sequence has to be closed, or has_read fails below.
            EXPECT_THAT(overflowing_texts(), IsEmpty()) << key;
            player.tap("btn_tutorial");
        }
        // The playback looks at the flag once a second.
        EXPECT_TRUE(has_read(key)) << key;
        player.wait(1);
        EXPECT_TRUE(waiting.done()) << key;
    }
}

TEST_F(FlatBattle, ThePanelsTellAHitWithEveryModifier) {
    battle.skip_lessons();
    battle.resume(1, [](server::BattleRecord& record) {
        BattleDriver::arm_for_a_duel(record);
        // Index 12 is the fifth pawn in both lists: piece 13 for the player and 105 for the enemy.
        // So it is 105 that casts this Shield in the last turn, onto {5, 4}, where 104 stands and
        // where piece 13 strikes next.
        record.enemy.soldiers[12].skills = {{rules::SkillType::Shield, rules::Kind::Queen, 6, 0}};
        record.turns = {{13, {4, 5}},
                        {104, {5, 4}},
                        {12, {3, 4}},
                        {105, {6, 5}, rules::Cast{rules::SkillType::Shield, {5, 4}}}};
    });
    battle.enter({13, {5, 4}});
    EXPECT_THAT(popups_of_duel("duel"), ElementsAre("-12", "+5", "-2", "+6", "+3", "+4", "-7"));
    EXPECT_EQ(stat("EnemyAction_Panel", "Stats_HEALTH"), "31");
    EXPECT_EQ(stat("PlayerAction_Panel", "Stats_HEALTH"), "23");
    EXPECT_EQ(stat("PlayerAction_Panel", "Stats_ATT"), "16");
}

TEST_F(FlatBattle, APunchIsToldHitByHitAndItsPageHoldsThePlayback) {
    battle.skip_lessons();
    forget("Punch_PLAYER");
    battle.resume(1, [](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{rules::SkillType::Punch, rules::Kind::Queen, 10, 2}};
        record.player.soldiers[12].energy = 5;
        record.enemy.soldiers[12].passives = {{Bodyguard, 4}};
        record.turns = {{9, {3, 1}}, {105, {6, 5}}, {9, {4, 1}}, {114, {7, 5}}};
    });
    battle.enter({13, {4, 5}, rules::Cast{rules::SkillType::Punch, {6, 5}}});
    // The Punch of 10 less the Bodyguard's 4 leaves the sum "=6", told twice, once for each hit.
    // The "-2" between them is the skill's cost, which takes the energy from 5 to the 3 read
    // below.
    EXPECT_THAT(popups_of_duel("punch"), ElementsAre("-10", "+4", "=6", "-2", "-10", "+4", "=6"));
    EXPECT_EQ(stat("PlayerAction_Panel", "Stats_ENERGY"), "3");

    EXPECT_THAT(player.text_of("txt_tutorial_right"), HasSubstr(get_skillname_from_xml_for_skill("Punch")));
    player.shot("lesson-skill", 30);
    // The open page holds the turn back, and the board beneath it cannot be reached either.
    EXPECT_FALSE(battle.controller().awaits_player());
    EXPECT_FALSE(player.can_reach(player.find("pnl_2_2")));
    // Three pages: the playback goes on only after the last.
    for (int page = 1; page < 3; ++page) {
        player.tap("btn_tutorial");
        // Two seconds are longer than the playback's one-second look at the flag, so a flag set
        // too early would let the turn go on within this wait and be noticed.
        player.wait(2);
        EXPECT_FALSE(battle.controller().awaits_player());
        EXPECT_TRUE(player.sees("RightDialog/Badge"));
    }
    EXPECT_FALSE(has_read("Punch_PLAYER"));
    player.tap("btn_tutorial");
    battle.wait_for_turn();
    EXPECT_TRUE(has_read("Punch_PLAYER"));
}

TEST_F(FlatBattle, APoisonTickIsToldOnOnePanel) {
    battle.skip_lessons();
    battle.resume(1, [](server::BattleRecord& record) {
        // Less than the Poison's 7: the popup tells the full "-7", while the life stops at 0 and
        // does not show -2.
        record.player.soldiers[12].health = 5;
        record.enemy.soldiers[12].skills = {{rules::SkillType::Poison, rules::Kind::Queen, 7, 0}};
        record.turns = {{13, {4, 5}}, {105, {6, 5}, rules::Cast{rules::SkillType::Poison, {4, 5}}}};
    });
    battle.enter({9, {3, 1}});
    EXPECT_EQ(player.text_of("value_popup/Text"), "-7");
    const auto life_colour = [] {
        return world().find("PlayerAction_Panel")["Stats_HEALTH"]["Value"].get<engine::Text>().color;
    };
    player.shot("poison", 0.4f);
    EXPECT_FALSE(player.sees("EnemyAction_Panel/Card"));
    // The voice, 0.8 s, and the count of 1 s; a life run out keeps its last colour.
    player.shot("poison-fall", 2.2f);
    EXPECT_EQ(stat("PlayerAction_Panel", "Stats_HEALTH"), "0");
    protocol::Player at_one = battle.board().piece(13);
    // A copy, so the board's piece stays as it is. The count from 5 down to 0 shows 1 last before
    // it runs out, and the colour for 1 is the one that remains.
    at_one.CARD_HEALTH = 1;
    EXPECT_EQ(life_colour(), client::life_color(at_one));
}

TEST_F(FlatBattle, ASkillOfANameThatTheGameDoesNotKnowShowsNothingButItsPagesOfThatName) {
    battle.skip_lessons();
    forget("Rage_PLAYER");
    battle.resume(1, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {105, {6, 5}}}; });
    // "Rage" is a passive, whose pages the table has: no skill of that name flies.
    player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
        std::vector<protocol::move_history>& history = root.data.battledata.move_history;
        // The reply's history ends with the computer's answer, so the player's own move is the
        // last but one. With fewer than two entries the index would wrap round to a huge number,
        // and at() would throw.
        history.at(history.size() - 2).SKILL_MOVE.typ = "Rage";
    });
    battle.enter({12, {3, 4}});
    const size_t sounds = player.mixer.played.size();
    player.wait_for("CanvasBattleTutorial");
    player.shot("unknown-skill");
    EXPECT_FALSE(player.sees("fx_missile"));
    // The count was taken right after the move was entered, so an equal number here means that the
    // unknown skill made no sound before its page opened.
    EXPECT_EQ(player.mixer.played.size(), sounds);
    while (!has_read("Rage_PLAYER")) {
        player.tap("btn_tutorial");
    }
    battle.wait_for_turn();
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(FlatBattle, ACheckIsAnsweredAndNeitherSpeedNorAutoplayLeavesAnythingWaiting) {
    battle.skip_lessons();
    forget("SCHACH_PLAYER");
    // These two steps open both diagonals: the queen leaves over {2, 5}, which 13 has vacated, and
    // from {5, 8} looks over {6, 7} and {7, 6}, vacated by 106, at the king on {8, 5}.
    battle.resume(2, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {106, {6, 6}}}; });
    player.tap("speeddownButton");
    battle.enter({4, {5, 8}});
    player.wait_for("EnemyAction_Panel/Card");
    player.tap("speedupButton");
    player.wait(0.6f);
    EXPECT_FALSE(player.sees("EnemyAction_Panel/Card"));
    player.wait_for("MiddleDialog");
    EXPECT_FALSE(player.sees("pnl_8_5_mark"));
    player.shot("lesson-check");

    player.tap("speeddownButton");
    player.tap("autoplayButton_on");
    // Switching autoplay on and off again puts the open lesson away without its last page being
    // closed, which is why its flag is still unset at the end.
    player.tap("autoplayButton_off");
    player.wait_for("pnl_ChessRelease");
    player.shot("rescue");
    battle.wait_for_turn();
    EXPECT_FALSE(has_read("SCHACH_PLAYER"));
    EXPECT_THAT(battle.differences(), IsEmpty());
}

TEST_F(FlatBattle, TheGuestOfAnOnlineMatchMatesAndIsToldSoAsThePlayer) {
    battle.skip_lessons();
    forget("SCHACH_PLAYER");
    player.with_account([](server::Account& account) { account.level = 8; });
    player.preferences.set_int("Animation", 1);
    ScriptedPeer peer(player);
    player.start_at("Online");
    peer.meet(Side::Enemy);
    player.wait_for("PlayerSide/TurnGlow");
    // The shortest mate in chess: f3, e5, g4 and the queen to h4. The host plays 14 and 15, the
    // guest 105 and 112, and each side waits for the other's move to arrive.
    peer.move({14, {3, 6}});
    battle.wait_for_turn();
    battle.enter({105, {5, 5}});
    player.wait(0.1f);
    peer.move({15, {4, 7}});
    battle.wait_for_turn();
    battle.enter({112, {4, 8}});
    player.wait_for("EnemyAction_Panel/Card");
    player.shot("online");
    // The mate is a check too, so the lesson forgotten above opens and has to be closed before the
    // victory is shown.
    player.tap("btn_tutorial");
    player.wait_for("anim_victory");
}

} // namespace
