// The waits, sounds and popups of the 3D board, on a clock that each frame reads.

#include <gmock/gmock.h>

#include "client/battle/presentation/skill_rows.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/stage_timeline.h"
#include "rules/names.h"
#include "rules/skill_reach.h"

using namespace journey;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum rules::SkillType;

namespace {

/// A frame at 45 a second, and a wait that ends in the frame after it.
constexpr double slack = 0.08;

// Shared setup for the timing tests. A test sets which cards and which mark to watch, clears the
// timeline, plays a turn, and then measures the gaps between recorded events. The measuring
// happens after the turn, so nothing in a test disturbs the clock while the scene runs.
class Stage : public ::testing::Test {
protected:
    Stage() {
        player.options.battle_scene = "Tavrinel3D";
        battle.skip_lessons();
        // Set before any battle starts, so that the timeline looks at every frame the player runs.
        // Without this hook nothing is recorded, and a test that needs its own hook would have to
        // call look() itself.
        player.each_frame = [this] { timeline.look(); };
    }

    // Declared first, because the driver and the timeline are both built with this player, and
    // members are constructed in the order of their declaration.
    Player player;
    BattleDriver battle{player};
    Timeline timeline{player};
};

// Plays one fresh battle per skill and follows the events as a chain: missile, landing sound,
// impact, card, popups, marks. Each search starts from the event before it, so that an earlier
// event of the same name is not taken for the one meant.
TEST_F(Stage, EachSkillKeepsItsOwnWaitsBetweenImpactCardsPopupsAndMarks) {
    /// The sound of the missile's landing, which the impact follows as soon as the sequence looks. From the
    /// impact to the target's card, from the card to its first popup, and from the end of the last
    /// popup to the marks, which a sequence that looks every half second sees up to half a second late. The
    /// first popup tells the skill's own value.
    struct Timing {
        rules::SkillType skill;
        const char *impact, *landing_sound;
        double to_card, to_popup, to_marks;
        const char* popup;
        // Marks the skills whose sequence looks only every half second. For them the wait before
        // the marks is checked as a range instead of a single moment.
        bool polled = false;
    };
    // About 0.022 seconds. A skill with this wait brings its marks in the frame after its popups
    // end; Heal's 0.25 + frame comes to about 0.272.
    constexpr double frame = 1.0 / 45;
    const Timing timings[] = {
        {Bow, "prefab_bow", "Card_Game_Skill_Bow", 0.25, 0.25, 1, "-30"},
        {Downgrade, "prefab_downgrade", "Card_Game_Action_Air_Rush_02", 1.25, 0.25, 0, "-30"},
        {Energydrink, "prefab_energydrink", "Card_Game_Skill_Energydrink", 0.75, 1.5, frame, "+30"},
        {Energykill, "prefab_energykill", "Card_Game_Skill_Shield", 0.75, 0.25, frame, "-30"},
        {Motivation, "prefab_motivation", "Card_Game_Skill_Heal", 0.5, 0.25, frame, "+30"},
        {Poison, "prefab_poison", "Mobile_Game_Skill_Poison_hit", 1.25, 0.25, 0, "+30"},
        {Shield, "prefab_shield", "Card_Game_Skill_Shield", 0, 0.25, frame, "+30"},
        {Statusheal, "prefab_statusheal", "Card_Game_Skill_Heal", 0, 1.5, frame, "+30"},
        {Heal, "prefab_heal", "Card_Game_Skill_Heal", 0, 0.25, 0.25 + frame, "+30"},
        {Bomb, "prefab_bomb", "Card_Game_Skill_Bomb", 1.5, 0.25, 1, "-30", true},
        {Punch, "prefab_punch", "Card_Game_Skill_Punch", 1, 0.25, 2, "-30", true},
        {Thunderforce, "prefab_thunderforce", "Card_Game_Passiv_FireBlast", 1.2, 0.25, 2, "-30", true},
    };
    for (const Timing& timing : timings) {
        const std::string name(rules::name_of(timing.skill));
        SCOPED_TRACE(name);
        // Piece 13 is soldiers[12], since the list counts from zero. It casts on arriving at (4,
        // 5), with 12 beside it on (4, 4) and 105 in front of it on (6, 5).
        battle.resume(0, [&](server::BattleRecord& record) {
            record.player.soldiers[12].skills = {{timing.skill, rules::Kind::Queen, 30, 1}};
            record.player.soldiers[12].energy = 5;
            record.turns = {{12, {4, 4}}, {105, {6, 5}}};
        });
        // Supportive skills are aimed at the player's own piece 12, the others at the enemy's 105.
        // The card that is watched and the name of the mark have to follow the same choice, or the
        // chain below finds no events.
        const bool supports = rules::is_supportive(timing.skill);
        const Square target = supports ? Square{4, 4} : Square{6, 5};
        const PieceId aimed = supports ? 12 : 105;
        timeline.watched = {aimed};
        timeline.mark = fmt::format("pnl_{}_{}_mark_skill", target.y, target.x);
        // Cleared for each skill, so that a card, popup or mark of the previous round cannot be
        // measured as one of this round.
        timeline.clear();
        battle.enter({13, {4, 5}, rules::Cast{timing.skill, target}});
        battle.wait_for_turn();

        const double impact = timeline.at(timing.impact);
        // The sound precedes the impact by up to half a second, as the sequence may look that
        // late, so the search goes back 0.58 seconds. Starting from zero could find the same sound
        // played earlier in the turn.
        const double landing =
            timeline.at(fmt::format("sound {}", timing.landing_sound), impact - 0.5 - slack);
        EXPECT_LE(landing, impact) << timeline.dump();
        // Also at a neighbour, the missile comes down in about its own time, long before its time limit.
        const std::string missile = std::string(timing.impact) + "_fly";
        EXPECT_LT(landing - timeline.at(missile), 1.3) << timeline.dump();
        const double card = timeline.at(fmt::format("card {}", aimed), impact);
        EXPECT_NEAR(card - impact, timing.to_card, slack) << timeline.dump();
        const double popup = timeline.at("popup", card);
        EXPECT_NEAR(popup - card, timing.to_popup, slack) << timeline.dump();
        const double marks = timeline.at("mark", popup);
        const std::vector popups = timeline.all("popup", card, marks);
        // Each popup stays as long as its skill's row says.
        const double shown = client::row_of(timing.skill).stage.popups.shown;
        // Counted from the end of the last popup, not its start: with the last popup at 10 and a
        // shown time of 1, marks at 12 give a wait of 1.
        const double after_popups = marks - (timeline.times("popup", card, marks).back() + shown);
        // For Bomb, with a wait of 1, marks from 0.92 to 1.58 seconds after the popups pass. The
        // lower bound keeps the full wait, the upper one allows for one late look.
        if (timing.polled) {
            EXPECT_GE(after_popups, timing.to_marks - slack) << timeline.dump();
            EXPECT_LE(after_popups, timing.to_marks + 0.5 + slack) << timeline.dump();
        } else {
            EXPECT_NEAR(after_popups, timing.to_marks, slack) << timeline.dump();
        }
        EXPECT_EQ(popups.front(), fmt::format("popup {}", timing.popup)) << timeline.dump();
    }
}

// Runs the same capture twice, against a defender that survives and one that falls, because the
// card comes sooner after a kill and the burial follows only then.
TEST_F(Stage, ABlowIsHeardThenSeenAndAKillIsBuriedInItsOwnTime) {
    for (const bool fells : {false, true}) {
        SCOPED_TRACE(fells ? "a kill" : "a hit");
        battle.resume(0, [&](server::BattleRecord& record) {
            record.player.soldiers[12].attack = 12;
            // Against an attack of 12, a life of 1 ends in a kill and a life of 500 in a hit.
            record.enemy.soldiers[11].health = fells ? 1 : 500;
            // These turns put 104 on (5, 4), diagonally in front of 13 on (4, 5), so that the next
            // move is a capture.
            record.turns = {{13, {4, 5}}, {104, {5, 4}}, {12, {3, 4}}, {101, {6, 1}}};
        });
        timeline.watched = {13, 104};
        timeline.clear();
        battle.enter({13, {5, 4}});
        battle.wait_for_turn();

        const double punch = timeline.at("sound Card_Game_Skill_Punch");
        const double hit = timeline.at("HIT_PREFAB", punch);
        EXPECT_NEAR(hit - punch, 0.4, slack) << timeline.dump();
        const double card = timeline.at("card 104", hit);
        // After a kill the card follows the hit within a quarter of a second; a survivor's card
        // waits a full second.
        EXPECT_NEAR(card - hit, fells ? 0.25 : 1, slack) << timeline.dump();
        // Our effect may fade sooner.
        EXPECT_LE(timeline.at("end HIT_PREFAB", hit), card + slack) << timeline.dump();
        // Exactly one popup while the card is up. It tells the full blow of 12 even when the
        // defender had only 1 life left, so the number is not cut down to what the life could
        // lose.
        EXPECT_THAT(timeline.all("popup", card, timeline.at("hide 104", card)), ElementsAre("popup -12"))
            << timeline.dump();
        if (fells) {
            const double death = timeline.at("prefab_death_normal", card);
            EXPECT_NEAR(timeline.at("end prefab_death_normal", death) - death, 1.25, slack)
                << timeline.dump();
            // Both times count from the start of the death effect: it is gone after 1.25 seconds,
            // and the grave comes 5.5 seconds after that.
            EXPECT_NEAR(timeline.at("grave 104", death) - death, 6.75, slack) << timeline.dump();
        }
    }
}

// Takes two turns: the first poisons 105, the second makes an unrelated move so that the round's
// toll falls due.
TEST_F(Stage, PoisonTellsItsTollBesideTheRoundWhichWaitsASecondAndAHalf) {
    battle.resume(0, [](server::BattleRecord& record) {
        record.player.soldiers[12].skills = {{Poison, rules::Kind::Queen, 3, 1}};
        record.player.soldiers[12].energy = 5;
        record.turns = {{12, {4, 4}}, {105, {6, 5}}};
    });
    battle.enter({13, {4, 5}, rules::Cast{Poison, {6, 5}}});
    battle.wait_for_turn();
    timeline.watched = {105};
    // Drops the events of the cast itself. Its poison effect and popups would otherwise mix with
    // those of the toll.
    timeline.clear();
    battle.enter({9, {3, 1}});
    battle.wait_for_turn();

    const double toll = timeline.at("popup -3");
    // The card comes a quarter of a second before the toll, so the search has to start earlier
    // than the popup that was found first.
    const double card = timeline.at("card 105", toll - 0.25 - slack);
    EXPECT_NEAR(toll - card, 0.25, slack) << timeline.dump();
    EXPECT_NEAR(timeline.at("hide 105", card) - card, 1.5, slack) << timeline.dump();
    // The toll is told by card and popup alone; neither the skill's effect nor that of a blow may
    // play while the card is up.
    for (const char* effect : {"prefab_poison", "HIT_PREFAB"}) {
        EXPECT_FALSE(timeline.saw(effect, card, card + 1.5)) << effect << "\n" << timeline.dump();
    }
}

TEST_F(Stage, AKingFallsInTheCheckBeforeTheFlatBoardTellsOfIt) {
    // The board already counts the king without life before the check strikes.
    player.network.edit_reply(
        "getUserProfil", [](protocol::RootObject& root) { root.data.battledata.piece(113).CARD_HEALTH = 0; });
    // Resumed after the reply has been edited, so that the profile it loads already carries the
    // king's missing life. The record itself keeps 1, which the check then takes.
    battle.resume(0, [](server::BattleRecord& record) {
        record.enemy.soldiers[4].health = 1;
        record.turns = {{13, {4, 5}}, {106, {6, 6}}};
    });
    timeline.watched = {4};
    // Here the mark is the banner of the flat board, not the mark of a skill, so "mark" below
    // means the moment when the check is announced.
    timeline.mark = "pnl_Chess";
    timeline.clear();
    battle.enter({4, {5, 8}});
    // Waits for the banner and not for the next turn, as the last thing measured is the banner
    // itself. The huge end time leaves the search window open.
    player.wait_until("the banner", [&] { return timeline.saw("mark", 0, 1e9); });

    // The king's camera turns to the queen and holds, then the whole board sees him fall.
    const double checker = timeline.at("card 4", timeline.at("prefab_check"));
    // From the checker's card to the fall 1.8 seconds, from there to the banner 1.25, so the
    // banner stands about 3.05 seconds after the card.
    const double fall = timeline.at("prefab_death_checkmate", checker);
    EXPECT_NEAR(fall - checker, 1.8, slack) << timeline.dump();
    EXPECT_NEAR(timeline.at("mark", fall) - fall, 1.25, slack) << timeline.dump();
}

TEST_F(Stage, CastlingSkillsKeepTheirOwnRhythm) {
    // Plays the same castling with a different passive on the king. Pawn 13 opens the way for
    // bishop 6, knight 7 and the bishop leave the squares between king and rook, and the enemy's
    // 101 merely passes its turns.
    const auto castle_with = [&](rules::PassiveType passive) {
        battle.resume(0, [&](server::BattleRecord& record) {
            record.player.soldiers[4].passives = {{passive, 30}};
            record.turns = {{13, {4, 5}},  {101, {6, 1}}, {7, {3, 6}},
                            {101, {5, 1}}, {6, {2, 5}},   {101, {4, 1}}};
        });
        timeline.watched.clear();
        // Watches all 32 pieces, 1 to 16 and 101 to 116, since a passive may show cards on either
        // side. The list is emptied first because this runs three times in one test.
        for (PieceId id = 1; id <= 16; ++id) {
            timeline.watched.push_back(id);
            timeline.watched.push_back(id + 100);
        }
        timeline.clear();
        battle.enter({5, {1, 7}});
        battle.wait_for_turn();
    };

    {
        SCOPED_TRACE("Groupprotect");
        castle_with(rules::PassiveType::Groupprotect);
        const double yellow = timeline.at("prefab_groupprotect_yellow");
        // Card and effect are due together, and either may be recorded first, so the search begins
        // a little before the effect. The name without a number matches any piece's card.
        const double card = timeline.at("card", yellow - slack);
        EXPECT_NEAR(card, yellow, slack) << timeline.dump();
        EXPECT_NEAR(timeline.at("sound Card_Game_Skill_Shield", yellow - slack), yellow, slack);
        const double blue = timeline.at("prefab_groupprotect_blue", yellow);
        EXPECT_NEAR(blue - yellow, 1, slack) << timeline.dump();
        // Starts just after the yellow shield, to skip its sound and find the second one, which
        // belongs to the blue shield.
        EXPECT_NEAR(timeline.at("sound Card_Game_Skill_Shield", yellow + slack), blue, slack);
        EXPECT_NEAR(timeline.at("end prefab_groupprotect_blue", blue) - blue, 1, slack);
        // With yellow at 0, blue comes at 1 and ends at 2, and the cards are gone at 3.
        EXPECT_NEAR(timeline.hidden(yellow - slack) - yellow, 3, slack) << timeline.dump();
        EXPECT_THAT(timeline.all("popup", yellow - slack, yellow + 3), Contains("popup +30"));
    }
    {
        SCOPED_TRACE("Poisonshots");
        castle_with(rules::PassiveType::Poisonshots);
        const std::vector shots = timeline.times("prefab_poisonshot_fly", 0, 1e9);
        // Stops the test here if there are fewer than two shots, because the next line reads the
        // second one.
        ASSERT_GE(shots.size(), 2u) << timeline.dump();
        EXPECT_NEAR(shots[1] - shots[0], 0.6, slack) << timeline.dump();
        const double impact = timeline.at("prefab_poisonshot_hit");
        EXPECT_NEAR(timeline.at("card", impact - slack), impact, slack) << timeline.dump();
        EXPECT_NEAR(timeline.hidden(impact - slack) - impact, 2, slack) << timeline.dump();
        EXPECT_THAT(timeline.all("popup", impact, impact + 2), Contains("popup -30"));
    }
    {
        SCOPED_TRACE("Fireblast");
        castle_with(rules::PassiveType::Fireblast);
        // Two blasts are heard, each with the passive's own sound and none with that of the Bomb
        // skill.
        EXPECT_EQ(timeline.times("sound Card_Game_Passiv_FireBlast", 0, 1e9).size(), 2u) << timeline.dump();
        EXPECT_FALSE(timeline.saw("sound Card_Game_Skill_Bomb", 0, 1e9)) << timeline.dump();
        const double flames = timeline.at("prefab_fireblast_flame");
        EXPECT_NEAR(timeline.at("card", flames - slack), flames, slack) << timeline.dump();
        const double gone = timeline.hidden(flames - slack);
        EXPECT_LE(timeline.at("end prefab_fireblast_flame", flames), gone + slack) << timeline.dump();
        // The last popup's end, half a second's look at the most, and a second.
        const double popups_end = timeline.times("popup", flames, gone).back() + 0.75;
        // With the last popup at 10, its end is taken as 10.75, and the cards must go between
        // 11.67 and 12.33.
        EXPECT_GE(gone - popups_end, 1 - slack) << timeline.dump();
        EXPECT_LE(gone - popups_end, 1.5 + slack) << timeline.dump();
    }
}

} // namespace
