/*
 * Edits the profile reply on its way to the client, loads the game and compares what the client
 * then holds with what was sent: the global user() and battle_load(), the stored preferences, or
 * the attack slots drawn in a battle. An edit has to be registered before the load() or resume()
 * that fetches the reply. Table tests build a new Player for each case, so that no case sees the
 * state of another. Tests about what outlives a profile keep one Player and load the
 * GameStart_Loading scene again, which fetches a second profile into the same state.
 */
#include <gmock/gmock.h>

#include "client/core/state/texts.h"
#include "journeys/harness/battle_driver.h"
#include "support/crypto.h"

using namespace journey;

namespace {

// Preference keys that are expected to change together: all three read 1 once the opening counts
// as won, and 0 before.
constexpr const char* opening_steps[] = {"StoryMissionen_STEP_1", "MainScreen_STEP", "StoryMissionen_STEP_2"};

} // namespace

// A win on hard alone leaves the steps at 0. One normal entry is enough for 1, even when a hard
// entry for the same number 100 stands before it, so a search may not stop at the first entry with
// a matching number.
TEST(Profile, AnyEntryOfTheOpeningDialogueWonOnNormalSetsItsHintSteps) {
    const protocol::FinnishedStory hard_only{.hard = true}, normal{.normal = true};
    const std::pair<std::vector<protocol::StoryFinnished>, int> cases[] = {
        {{{100, hard_only}}, 0},
        {{{100, hard_only}, {100, normal}}, 1},
        {{{101, normal}, {100, normal}}, 1},
    };
    for (const auto& [finished, expected] : cases) {
        SCOPED_TRACE(finished.size());
        Player player;
        player.wants_hints = true;
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.userdata.user_story_finnished = finished;
        });
        player.load();
        for (const char* step : opening_steps) {
            EXPECT_EQ(player.preferences.get_int(step), expected) << step;
        }
    }
}

// Index i of `skills` is the spelling sent for slot i, and index i of `fields` the picture
// expected there. "Bomb" gives 001_field, while "bomb" in the next slot gives an empty picture
// name, because the lookup minds capitals.
TEST(Profile, OnlyASkillSpelledAsTheCardsSpellItShowsThePictureOfTheSquaresItHits) {
    struct Case {
        std::array<const char*, 3> skills;
        std::array<const char*, 3> fields;
    };
    for (const Case& spelled :
         {Case{{"Bomb", "bomb", "Fireblast"}, {"001_field", "", ""}},
          Case{{"Punch", "Heal", "Nonsense"}, {"006_field", "002_field", ""}},
          // The offensive skills that no card has hit one square.
          Case{{"IceStaff", "FireBook", "Shield"}, {"003_field", "003_field", "002_field"}}}) {
        SCOPED_TRACE(spelled.skills[1]);
        Player player;
        BattleDriver battle(player);
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            // Piece 13 of the reply is soldiers[12] of the server's record: pieces count from 1,
            // the vector from 0. The record gives it three Bombs to fill three slots, and this
            // edit changes only the names that the client reads.
            std::vector<protocol::CARDSkills>& skills = root.data.battledata.piece(13).CARD_Skills;
            for (std::size_t slot = 0; slot < skills.size(); ++slot) {
                skills[slot].SKILL_TYP = spelled.skills.at(slot);
            }
        });
        battle.resume(1, [](server::BattleRecord& record) {
            const rules::Skill bomb{rules::SkillType::Bomb, rules::Kind::Queen, 10, 0};
            record.player.soldiers[12].skills = {bomb, bomb, bomb};
        });
        // Comparing with a string_view compares the characters; two const char pointers would
        // compare addresses.
        if (spelled.skills[2] == std::string_view("Nonsense")) {
            // Nor has it an icon of its own.
            player.expect_error("no asset \"Nonsense\"");
        }
        battle.tap_square({2, 5});
        battle.tap_square({4, 5});
        for (int slot = 0; slot < 3; ++slot) {
            // The tables count slots from 0 and the scene from 1, so slot 0 is read at
            // ATTACK_1/ATTACK_1_Fields.
            const std::string fields = fmt::format("ATTACK_{0}/ATTACK_{0}_Fields", slot + 1);
            EXPECT_EQ(player.find(fields).get<Image>().picture.name(), spelled.fields.at(slot)) << fields;
        }
    }
}

// "nl" is kept in User_language although no text is found for it, and a missing preference leaves
// the language empty; neither falls back to "de".
TEST(Profile, TheStoredLanguageIsTakenAsItStandsAndOneThatNoTableBearsLeavesEveryTextEmpty) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"de", "de"}, {"nl", "nl"}, {std::nullopt, ""}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(expected);
        Player player;
        player.with_account();
        if (stored) {
            player.preferences.set_text("Language", *stored);
        } else {
            // Removed outright, so that the third case holds whatever with_account() has stored.
            player.preferences.remove("Language");
        }
        player.expect_error("no text");
        player.load();
        EXPECT_EQ(user().User_language, expected);
        // Both sides are truth values: for "de" the right side is false and the text must not be
        // empty, for "nl" and no language it is true and the text must be empty.
        EXPECT_EQ(tr(1202).empty(), expected != "de");
        EXPECT_EQ(get_skillname_from_xml_for_skill("Heal").empty(), expected != "de");
    }
}

TEST(Profile, ASkillsNameIsFoundOnlyAsAPageSpellsIt) {
    Player player;
    BattleDriver battle(player);
    player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
        std::vector<protocol::CARDSkills>& skills = root.data.battledata.piece(13).CARD_Skills;
        // The battle spells a skill with a capital, the cards table in lower case: a page bears both.
        const char* spelled[] = {"Heal", "heal", "HEAL"};
        // The loop runs over the piece's skills, so the piece may bring no more than the three
        // names in `spelled`; the record below gives it exactly three.
        for (std::size_t slot = 0; slot < skills.size(); ++slot) {
            skills[slot].SKILL_TYP = spelled[slot];
        }
    });
    battle.resume(1, [](server::BattleRecord& record) {
        const rules::Skill bomb{rules::SkillType::Bomb, rules::Kind::Queen, 10, 0};
        record.player.soldiers[12].skills = {bomb, bomb, bomb};
    });
    player.expect_error("no asset \"HEAL\"");
    battle.tap_square({2, 5});
    battle.tap_square({4, 5});
    const std::string title = content().skills_language.title("heal", user().User_language);
    // With an empty title the first two comparisons would also pass for names that were not found,
    // and nothing would tell them from "HEAL".
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(player.find("ATTACK_1/Name").text(), title);
    EXPECT_EQ(player.find("ATTACK_2/Name").text(), title);
    EXPECT_EQ(player.find("ATTACK_3/Name").text(), "");
}

/// A profile without a clan says only that the player is in none: what the clan was called, its number, its
/// leader, planet and words stay as the last profile gave them, and the join setting that the clan screen
/// read survives every profile load.
TEST(Profile, OneWithoutAClanKeepsWhatTheLastClanWasAndNoProfileTouchesTheJoinSetting) {
    Player player;
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        // The name travels in base64 and is held decoded, whereas the description is held just as
        // it was sent.
        root.data.userdata.clan_name = support::base64_encode("Rüstung");
        root.data.userdata.clan_id = 77;
        root.data.clan = {.clan_lead = "4412", .clan_icon = 7, .clan_desc = "RGVzYw==", .clan_status = "3"};
    });
    player.load();
    // A reference, not a copy: the checks after the later loads read the new state through it.
    const GameStart_UserInit& state = user();
    EXPECT_TRUE(state.InClan);
    EXPECT_EQ(state.ClanName, "Rüstung");
    EXPECT_EQ(state.ClanId, 77);
    EXPECT_EQ(state.Clan_icon, 7);
    EXPECT_EQ(state.Clan_desc, "RGVzYw==");
    EXPECT_EQ(state.Clan_status, "");
    // Stands for what the clan screen reads. The next two profiles bring "2" and then no setting,
    // and both must leave this "1".
    user().Clan_status = "1";

    // Another clan, then none, with a number that is not taken without a name.
    for (const bool in_clan : {true, false}) {
        // Each round sets the name, the number and the whole clan. In the first, the description
        // left out empties the old one; in the second, 56 comes without a name, so 55 and the rest
        // stay.
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.userdata.clan_name = in_clan ? support::base64_encode("Ödland") : "";
            root.data.userdata.clan_id = in_clan ? 55 : 56;
            root.data.clan = in_clan
                                 ? protocol::ClanInfo{.clan_lead = "9", .clan_icon = 2, .clan_status = "2"}
                                 : protocol::ClanInfo{};
        });
        world().load_scene("GameStart_Loading");
        player.frame();
        player.wait_for("StartPANEL");
        EXPECT_EQ(state.InClan, in_clan);
        EXPECT_EQ(state.ClanName, "Ödland") << in_clan;
        EXPECT_EQ(state.ClanId, 55) << in_clan;
        EXPECT_EQ(state.Clan_leader, "9") << in_clan;
        EXPECT_EQ(state.Clan_icon, 2) << in_clan;
        EXPECT_EQ(state.Clan_desc, "") << in_clan;
        EXPECT_EQ(state.Clan_status, "1") << in_clan;
    }
}

/// The profile is taken over whole even when it leaves out the account's id.
TEST(Profile, OneWithoutTheAccountsIdIsStillTakenOver) {
    Player player;
    // The gold shows whether the profile arrived, since the edited reply lacks only the id.
    player.with_account([](server::Account& account) { account.gold = 4321; });
    player.network.edit_reply("getUserProfil",
                              [](protocol::RootObject& root) { root.data.userdata.user_id.clear(); });
    player.load();
    EXPECT_EQ(user().Gold, 4321);
}

/// The active deck is a copy of the deck that the profile names; a number that names no deck changes only the
/// number, and the copy keeps the deck it held, or stays empty in a run that has had none.
TEST(Profile, ADeckNumberThatNamesNoDeckLeavesTheActiveCopyAsItWas) {
    Player player;
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.userdata.user_team_selected = 2;
        root.data.userdata.user_team_2.Name = support::base64_encode("Alpha");
    });
    player.load();
    // A copy, because the second load overwrites deck 2 in place.
    const protocol::TeamInfo first = user().team(2);
    EXPECT_EQ(first.Name, "Alpha");
    EXPECT_TRUE(user().active_team() == first) << user().active_team().Name;

    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        // Deck 2 changes along with the number, so an active copy that still followed deck 2 would
        // turn into "Beta" and be noticed.
        root.data.userdata.user_team_selected = 4;
        root.data.userdata.user_team_2.Name = support::base64_encode("Beta");
        root.data.userdata.user_team_2.Team = {};
    });
    world().load_scene("GameStart_Loading");
    player.frame();
    player.wait_for("StartPANEL");
    EXPECT_EQ(user().Team_selected, 4);
    EXPECT_EQ(user().team(2).Name, "Beta");
    EXPECT_TRUE(user().active_team() == first) << user().active_team().Name;
}

TEST(Profile, ADeckNumberThatNamesNoDeckInTheFirstProfileLeavesTheActiveCopyEmpty) {
    Player player;
    player.network.edit_reply("getUserProfil",
                              [](protocol::RootObject& root) { root.data.userdata.user_team_selected = 0; });
    player.load();
    EXPECT_EQ(user().Team_selected, 0);
    EXPECT_TRUE(user().active_team() == protocol::TeamInfo()) << user().active_team().Name;
    // Deck 1 did arrive, so the active copy is not empty merely for want of decks.
    EXPECT_FALSE(user().team(1).Team == protocol::Team());
}

/// Only a battle whose status is 1 is still running, and only a running story battle on "normal", spelled so,
/// counts as the first battle's hints already begun.
TEST(Profile, ARunningBattleIsStatusOneAndOnlyANormalStoryOneSetsTheBattlesHintStep) {
    struct Case {
        int status;
        const char* difficulty;
        bool running;
        int step;
    };
    // "Normal" with a capital still counts as a running battle but leaves the step at 0; status 2
    // fails both checks even with the right spelling.
    for (const auto& [status, difficulty, running, step] :
         {Case{1, "normal", true, 1}, Case{1, "Normal", true, 0}, Case{2, "normal", false, 0}}) {
        SCOPED_TRACE(testing::Message() << status << difficulty);
        Player player;
        player.wants_hints = true;
        player.network.edit_reply("getUserProfil", [&](protocol::RootObject& root) {
            root.data.battledata.battle_info.battle_status = status;
            root.data.battledata.reward.reward_typ = "story";
            root.data.battledata.reward.reward_storyTyp = difficulty;
        });
        player.load();
        EXPECT_EQ(battle_load().AktiveBattle, running);
        EXPECT_EQ(player.preferences.get_int("Tavrinel3D_STEP"), step);
    }
}
