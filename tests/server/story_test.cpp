/*
 * Plays story missions through the finish, start and skip requests and checks what opens them,
 * what they cost and what they pay. Tests write progress straight into the account's story map,
 * then ask the server, whose answer depends on which difficulties are marked as won. Refusals are
 * told apart by their text id, and the account must come out of them unchanged.
 */
#include "rules/bonuses.h"
#include "server_test.h"
#include "support/crypto.h"

namespace server {
namespace {

constexpr int opening = 100, first = tables::first_battle_mission, ticket = tables::skip_ticket_item;

class StoryMode : public ServerTest {
protected:
    protocol::Data finish(int mission) {
        return player.ask(ApiLinks::FinnishStory, {{"MissionID", mission}});
    }

    protocol::Data skip(int count, int mission = first, const std::string& difficulty = "normal",
                        const std::string& type = "story") {
        return player.ask(
            ApiLinks::SkipBattle,
            {{"Count", count}, {"Type", type}, {"MissionID", mission}, {"MissionTyp", difficulty}});
    }
};

TEST_F(StoryMode, ADialoguePaysOnceAndCountsOnEveryDifficulty) {
    // Worked out once, before the first reading, so a second payment would break the comparison in
    // the second round.
    const int paid = account().diamonds + content().story.missions.at(opening).diamonds;
    for (int reading = 0; reading < 2; ++reading) {
        const protocol::Data reply = finish(opening);
        ASSERT_THAT(reply, Accepted());
        EXPECT_EQ(reply.userdata.user_diamand, paid);
        ASSERT_EQ(reply.userdata.user_story_finnished.size(), 1);
        const auto& [normal, hard, veryhard, extreme] = reply.userdata.user_story_finnished[0].level;
        EXPECT_TRUE(normal && hard && veryhard && extreme);
    }
}

TEST_F(StoryMode, OnlyAnOpenDialogueCanBeFinished) {
    // The text depends on the reason: a battle cannot be finished as a dialogue (3100), and a
    // mission that is not open yet gives 3031.
    expect_refusal(3100, [&] { return finish(first); });
    expect_refusal(3031, [&] { return finish(200); });
    expect_refusal(3030, [&] { return finish(999); });
    EXPECT_THAT(finish(10100), Accepted());
}

/// The story screen lists a dialogue as read whatever its entry says of the difficulties, and offers what
/// follows; a chapter opens only once the one before is won on normal.
TEST_F(StoryMode, ADialogueReadOnNoDifficultyStillOpensTheNextMission) {
    const auto start = [&](int mission) {
        return player.ask(ApiLinks::StartBattle, {{"MissionID", mission}, {"Type", "normal"}});
    };
    edit([](Account& account) {
        for (const int id : content().story.chapters.at(1).missions) {
            account.story[id].normal = true;
        }
        account.story[102] = {.hard = true};
        account.story.erase(103);
        // An entry with all four flags false, which differs from having no entry. It stays like
        // this to the end, so the last start shows that it is enough to open 201.
        account.story[200] = {};
    });
    // A battle won on hard alone is not done, and holds back the rest of its chapter and the next chapter.
    expect_refusal(3031, [&] { return start(103); });
    expect_refusal(3031, [&] { return start(201); });
    edit([](Account& account) {
        account.story[102].normal = account.story[103].normal = true;
        // Now the battles are won but the opening dialogue lacks normal, and that alone keeps the
        // next chapter closed.
        account.story[100] = {.hard = true};
    });
    expect_refusal(3031, [&] { return start(201); });
    edit([](Account& account) { account.story[100] = {true, true, true, true}; });
    EXPECT_THAT(start(201), Accepted());
}

TEST_F(StoryMode, EachSkipTakesATicketAndEnergyAndPaysAWinWithoutItsDiamonds) {
    edit([](Account& account) {
        account.story[first].normal = true;
        // Replaces all items, so the reward item counted below can only come from the two skips.
        account.items = {{ticket, 3}};
    });
    const Account before = account();
    const tables::MissionDifficulty& level = content().story.missions.at(first).levels[0];

    const protocol::Data reply = skip(2);
    ASSERT_THAT(reply, Accepted());
    const Account after = account();
    EXPECT_EQ(after.items.at(ticket), 1);
    EXPECT_EQ(after.energy.amount, before.energy.amount - 2 * level.energy);
    EXPECT_EQ(after.items.at(level.items[0].id), 2 * level.items[0].value);
    EXPECT_EQ(after.statistics.win, 0);
    // The list must match in full and in order, so an added diamond reward would fail. The bonus
    // on experience is applied to the sum of both skips.
    EXPECT_THAT(reply.battledata.reward.items,
                ::testing::ElementsAre(
                    protocol::Reward{"COIN", 0, 2 * level.gold},
                    protocol::Reward{"EXP", 0, rules::raised(2 * level.exp, content().ufos.at(1).value)},
                    protocol::Reward{"ITEM", level.items[0].id, 2 * level.items[0].value}));
    // Named and pictured after the opposing king, as the battle would be.
    EXPECT_EQ(reply.battledata.battle_info.enemy_profil, "47");
    EXPECT_EQ(profile().battledata.battle_info.battle_status, 0);
}

TEST_F(StoryMode, EveryStoryArmyGoesByTheNameAndPictureOfItsKing) {
    edit([](Account& account) {
        // Marking all missions as won on normal opens them, so the loop can start any battle
        // without playing those before it; the energy has to last for all the starts.
        for (const tables::StoryMission& mission : content().story.missions) {
            account.story[mission.id].normal = true;
        }
        account.energy.amount = 9000;
    });
    int named_otherwise = 0;
    for (const tables::StoryMission& mission : content().story.missions) {
        if (!mission.is_battle()) {
            continue;
        }
        SCOPED_TRACE(mission.id);
        const protocol::Data reply = player.start_mission(mission.id);
        ASSERT_THAT(reply, Accepted());
        const protocol::BattleInfo& info = reply.battledata.battle_info;
        const int king = reply.battledata.piece(rules::king_of(rules::Side::Enemy)).card_id;
        EXPECT_EQ(info.enemy_profil, std::to_string(king));
        // The name travels as base64; one that cannot be decoded becomes empty and fails the
        // comparison.
        EXPECT_EQ(support::base64_decode(info.enemy_name).value_or(""), content().cards.at(king).name);
        // Adds 1 where the mission's own picture differs from the king. Without such a mission,
        // the checks above could not tell which of the two the server uses.
        named_otherwise += king != mission.p_img;
    }
    // Most missions are pictured by another card than the king.
    EXPECT_GT(named_otherwise, 0);
}

TEST_F(StoryMode, RefusedSkipsCostNothing) {
    // Reading the dialogue first makes sure that its skip below is refused for being a dialogue,
    // not for being unread.
    ASSERT_THAT(finish(opening), Accepted());
    edit([](Account& account) {
        account.story[first].normal = true;
        account.items[ticket] = 3;
        // Energy for exactly two skips against three tickets, so a count of 3 fails on energy
        // alone.
        account.energy.amount = 2 * content().story.missions.at(first).levels[0].energy;
    });
    expect_refusal(3101, [&] { return skip(1, first, "hard"); });
    expect_refusal(3101, [&] { return skip(1, 102); });
    expect_refusal(3032, [&] { return skip(1, opening); });
    expect_refusal(refusal::not_enough_energy, [&] { return skip(3); });
    // This count still fits a 32-bit int, but doubling it would not. Tickets and energy are both
    // short here, and the tickets must be the ones reported.
    expect_refusal(refusal::not_enough_items, [&] { return skip(2'000'000'000); });
    expect_refusal(refusal::bad_request, [&] { return skip(0); });
    expect_refusal(refusal::bad_request, [&] { return skip(-1); });
    expect_refusal(refusal::bad_request, [&] { return skip(1, first, "normal", "arena"); });
    // Needs all the energy given above, so it also proves that the refusals took none.
    EXPECT_THAT(skip(2), Accepted());
}

} // namespace
} // namespace server
