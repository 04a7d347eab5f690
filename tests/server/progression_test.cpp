/*
 * Follows a player through the arena, the three weekly events, daily tasks, bonus videos and the
 * pages that the game opens. The fixture makes an account strong enough for any number of battles,
 * and win() weakens the stored enemy so that a battle ends quickly. Starting an event names no
 * event: the status page asked for last decides which one is played. The clock begins at noon on a
 * Wednesday, so 12 hours reach the next day and four and a half days the next week.
 */
#include "protocol/json_codec.h"
#include "rules/bonuses.h"
#include "rules/events.h"
#include "server/battle/solo_battle.h"
#include "server_test.h"
#include "support/crypto.h"

#include <fmt/core.h>

#include <set>

namespace server {
namespace {

using protocol::Data;
using ::testing::Contains;
using ::testing::Field;
namespace kind = protocol::reward_kind;

// Gives the value of the first reward of this type, or 0 if there is none, so a missing reward
// fails a comparison instead of breaking the test.
int amount(const Data& reply, const std::string& typ) {
    const RewardList& items = reply.battledata.reward.items;
    const auto found = std::ranges::find(items, typ, &protocol::Reward::typ);
    return found == items.end() ? 0 : found->value;
}

/// A strong player of level 2, at noon on a Wednesday.
class Progression : public ServerTest {
protected:
    // The tests count down from these amounts, for instance to 497 tickets after three arena
    // battles, so changing them changes the expected values.
    Progression() {
        strengthen();
        edit([](Account& account) {
            account.level = 2;
            account.energy.amount = 9000;
            account.arena_tickets.amount = 500;
        });
    }

    Data start_arena(int ad = 0) { return player.ask(ApiLinks::StartArenaBattle, {{"Ad", ad}}); }
    Data start_event() { return player.ask(ApiLinks::StartEventBattle); }
    // Ends arena and event battles alike, and counts as a defeat.
    Data give_up() { return player.ask(ApiLinks::EndMatch, {{"TYP", "normal"}}); }

    /// Plays the running battle against an army that falls at the first blow.
    Data win(const Data& start) {
        EXPECT_THAT(start, Accepted());
        // Edits the battle that the server has stored between two requests. The start must have
        // been accepted, since value() throws if there is no battle.
        server.run_as(player.credentials.user_id, [](Call& call) {
            SoloBattle battle = call.store.find<SoloBattle>(call.user_id()).value();
            battle.strength = 1;
            for (Soldier& soldier : battle.record.enemy.soldiers) {
                // Keeps the unit but resets every other field of the soldier to its default, with
                // 1 health left.
                soldier = {.unit = soldier.unit, .health = 1};
            }
            call.store.save(call.user_id(), battle);
        });
        const Data end = player.play_to_the_end();
        EXPECT_EQ(end.battledata.reward.reward_result, "Win");
        return end;
    }

    // Looks among the day's tasks only. The id must be one of them, because the search result is
    // dereferenced directly.
    protocol::Mtask task(const std::string& id) {
        const auto tasks = player.ask(ApiLinks::GetMissionsStatus).mission_tasks.daily.tasks;
        return *std::ranges::find(tasks, id, &protocol::Mtask::task_id);
    }
};

TEST_F(Progression, EveryArenaRankLeadsToTheNextAndTheDomeCountsTrophies) {
    for (int rank = 1; rank < rules::dome_rank; ++rank) {
        const protocol::Arenadata before = player.ask(ApiLinks::GetArenaTarget).arenadata;
        ASSERT_EQ(before.arena_rank, rank);
        // Leaves the player 20 points short. The win brings 30, so 20 complete the rank and 10
        // carry over to the next, as checked below.
        edit([&](Account& account) { account.progress.arena.points = before.arena_points_max - 20; });
        const Data start = start_arena();
        EXPECT_EQ(start.battledata.battle_info.enemy_name, before.arena_target_name);
        EXPECT_EQ(win(start).battledata.reward.items.at(0).typ, kind::arena_rank);
        EXPECT_EQ(account().progress.arena.points, 10);
    }
    const int energy = account().energy.amount;
    const Data in_dome = win(start_arena());
    EXPECT_EQ(amount(in_dome, kind::trophy), 30);
    EXPECT_EQ(account().arena_rank, rules::dome_rank);
    // Arena battles are paid for with tickets, so the energy must not have changed.
    EXPECT_EQ(account().energy.amount, energy);

    start_arena();
    give_up();
    const protocol::Arenadata rankings = player.ask(ApiLinks::GetBattleDomeRanks).arenadata;
    // 10 points carried over from the last rank, plus 30 for the win in the dome, minus 10 for the
    // defeat.
    EXPECT_EQ(rankings.arena_userscore, 10 + 30 - 10);
    // Counts the wins alone: one for each rank below the dome and one in it, 17 * 30 = 510. The
    // defeat takes nothing away.
    EXPECT_EQ(rankings.arena_eventscre, 17 * 30);
}

TEST_F(Progression, TheArenaTakesATicketAndAppliesItsBonuses) {
    edit([](Account& account) { account.arena_rank = 10; });
    const int gold = content().arena.at(10).gold;
    EXPECT_EQ(amount(win(start_arena()), kind::coin), gold);
    EXPECT_EQ(amount(win(start_arena(1)), kind::coin), 2 * gold);
    edit([&](Account& account) { account.premium_until = now() + 1h; });
    // Premium doubles the gold without the advertisement, which start_arena() leaves out by
    // default.
    EXPECT_EQ(amount(win(start_arena()), kind::coin), 2 * gold);
    EXPECT_EQ(account().arena_tickets.amount, 497);

    edit([](Account& account) { account.arena_tickets.amount = 0; });
    expect_refusal(3301, [&] { return start_arena(); });
    edit([](Account& account) { account.level = 1; });
    // The tickets are still at 0, so this code also shows that the level is checked before the
    // tickets.
    expect_refusal(3300, [&] { return start_arena(); });
}

TEST_F(Progression, TheArenaOpponentIsAPlayerOfANearRank) {
    // The player stands at rank 1, so the candidate at rank 2 must be chosen over the one at rank
    // 9 each time.
    for (const auto& [name, rank] : {std::pair("Nearby", 2), {"Faraway", 9}}) {
        ApiClient other = join(name);
        server.edit_account(other.credentials.user_id, [rank](Account& account) {
            account.level = 2;
            account.arena_rank = rank;
        });
        other.ask(ApiLinks::StartArenaBattle, {{"Ad", 0}});
        other.ask(ApiLinks::EndMatch, {{"TYP", "normal"}});
    }
    for (int battle = 0; battle < 5; ++battle) {
        EXPECT_EQ(player.ask(ApiLinks::GetArenaTarget).arenadata.arena_target_name,
                  support::base64_encode("Nearby"));
        start_arena();
        give_up();
    }
    // Five defeats at 0 points must not push the score below zero.
    EXPECT_EQ(account().progress.arena.points, 0);
}

TEST_F(Progression, StagesMultiplyTheirRewardsAndTriesReturnAtMidnight) {
    // No status page has been asked for yet, so the server has no event to start.
    expect_refusal(3302, [&] { return start_event(); });
    player.ask(ApiLinks::GetEventStatus);
    // Each stage pays 5% more than the one before: 100, 105, 110.25 and 115.76, rounded to whole
    // points.
    for (const int points : {100, 105, 110, 116}) {
        EXPECT_EQ(amount(win(start_event()), kind::stage_points), points);
    }
    // The fifth try is lost, which uses up the day's tries but keeps the stage and the points
    // already won.
    start_event();
    give_up();
    expect_refusal(3304, [&] { return start_event(); });

    pass(12h);
    const protocol::EventData status = player.ask(ApiLinks::GetEventStatus).eventdata;
    EXPECT_EQ(status.event_try, 5);
    EXPECT_EQ(status.event_stage, 5);
    // 100 + 105 + 110 + 116 = 431, so midnight returns the tries but leaves the week's points
    // alone.
    EXPECT_EQ(status.event_points, 431);
    EXPECT_EQ(status.event_end, "2025-03-09");
    // The address arrives whole and encoded in base64. The server's own part is cut off because
    // fetch() takes a path.
    EXPECT_EQ(player.fetch(support::base64_decode(status.event_info)->substr(player.url.size())).status, 200);
}

TEST_F(Progression, ANewWeekStartsOverAndSendsEachPrizeOnce) {
    player.ask(ApiLinks::GetEventStaffelStatus);
    win(start_event());
    EXPECT_EQ(player.ask(ApiLinks::GetEventHighscore).eventdata.event_userrank, 1);
    const std::size_t messages = account().inbox.size();

    // From Wednesday noon this reaches the last second of Sunday, when the week's prize must not
    // have been sent.
    pass(4 * 24h + 12h - 1s);
    EXPECT_EQ(profile().userdata.user_player_presents.size(), messages);
    pass(1s);
    // The first request of the new week sends the prize. The second one, whose inbox is checked,
    // must not send it again.
    profile();
    const std::vector<protocol::Presents> inbox = profile().userdata.user_player_presents;
    ASSERT_EQ(inbox.size(), messages + 1);
    EXPECT_EQ(std::ranges::find(content().messages, inbox.back().id, &tables::Message::id)->title.in("en"),
              "Relay ranking");
    const int diamonds = account().diamonds;
    EXPECT_EQ(player.ask(ApiLinks::UseMessage, {{"MessageID", inbox.back().id}}).userdata.user_diamand,
              diamonds + 100);
    // The relay is back at its first stage, and last week's score has left the ranking.
    EXPECT_EQ(player.ask(ApiLinks::GetEventStaffelStatus).eventdata.event_stage, 1);
    EXPECT_TRUE(player.ask(ApiLinks::GetEventHighscore).eventdata.event_highscore.empty());
}

TEST_F(Progression, TheRelayCrossesSeventeenMapsAndEndsAtStage52) {
    player.ask(ApiLinks::GetEventStaffelStatus);
    // Three stages share a map, from left to right. Stage 50 has 49 before it, which fill 16 maps
    // and leave one over: map 17, middle.
    for (const auto& [stage, map, place] :
         {std::tuple(1, 1, "left"), {3, 1, "right"}, {4, 2, "left"}, {50, 17, "middle"}, {51, 17, "right"}}) {
        edit([stage](Account& account) { account.progress.week.relay_stage = stage; });
        const protocol::EventData status = player.ask(ApiLinks::GetEventStaffelStatus).eventdata;
        EXPECT_EQ(status.event_background, "Arena_Planet_" + std::to_string(map) + "_BattleField");
        EXPECT_EQ(status.event_background_position, place);
        EXPECT_EQ(start_event().battledata.battle_info.enemy_profil, status.event_player);
    }
    // Every start costs 20 energy, although none of these five battles was finished before the
    // next began.
    EXPECT_EQ(account().energy.amount, 9000 - 5 * 20);
    win(start_event());
    EXPECT_EQ(player.ask(ApiLinks::GetEventStaffelStatus).eventdata.event_stage, 52);
    expect_refusal(3303, [&] { return start_event(); });
}

TEST_F(Progression, EveryEventArmyGoesByTheNameAndPictureOfItsKing) {
    // Tells the loop how to reach any battle of an event without playing those before it. `at` is
    // a plain function pointer, so its lambdas can capture nothing.
    struct Case {
        protocol::Endpoint status;
        int battles;
        void (*at)(Account&, int battle);
    };
    const std::array<Case, 3> events{{
        {ApiLinks::GetEventStatus, 10,
         [](Account& account, int battle) {
             account.progress.week.stage = battle + 1;
             // Ten stages need more than the five tries of a day, so the count is reset before
             // each battle.
             account.progress.day.tries_used = 0;
         }},
        {ApiLinks::GetIdleEventStatus, 45,
         [](Account& account, int battle) { account.progress.week.idle_wins = battle; }},
        {ApiLinks::GetEventStaffelStatus, rules::relay_finish - 1,
         [](Account& account, int battle) { account.progress.week.relay_stage = battle + 1; }},
    }};
    for (const auto& [status, battles, at] : events) {
        player.ask(status);
        std::set<int> leaders;
        for (int battle = 0; battle < battles; ++battle) {
            SCOPED_TRACE(fmt::format("{} battle {}", status.name(), battle));
            edit([&](Account& account) { at(account, battle); });
            const std::string next = player.ask(status).eventdata.event_player;
            const Data start = start_event();
            ASSERT_THAT(start, Accepted());
            const protocol::BattleInfo& info = start.battledata.battle_info;
            // The card actually standing as the enemy's king is the reference for the picture, the
            // name and the announcement.
            const int king = start.battledata.piece(rules::king_of(rules::Side::Enemy)).card_id;
            EXPECT_EQ(info.enemy_profil, std::to_string(king));
            EXPECT_EQ(support::base64_decode(info.enemy_name).value_or(""), content().cards.at(king).name);
            // The stages name no opponent in advance; the other two show the card that the match-up shows.
            if (status.name() != ApiLinks::GetEventStatus.name()) {
                EXPECT_EQ(next, info.enemy_profil);
            }
            leaders.insert(king);
            give_up();
        }
        // Guards against an event that sends the same king every time, which the checks above
        // would accept.
        EXPECT_GE(leaders.size(), 4u) << status.name();
    }
}

TEST_F(Progression, TheBeatenLeaveACardToTheCrewWhoseBoostsEnterTheBattle) {
    const protocol::EventData first = player.ask(ApiLinks::GetIdleEventStatus).eventdata;
    // Kept for comparison to the end of the test: it shows the player's army before any crew
    // boost.
    const Data start = start_event();
    EXPECT_EQ(account().energy.amount, 9000 - 5);
    win(start);
    const auto upgrade = [&](const std::string& card) {
        return player.ask(ApiLinks::UpgradeIdleEventStatus, {{"PLAYER", card}});
    };
    // The recruit brings the boost that the status showed with its king, and is of his race.
    const std::string recruit =
        player.ask(ApiLinks::GetIdleEventStatus).eventdata.event_idle_boostdata_player.back().id;
    EXPECT_EQ(content().cards.at(std::stoi(recruit)).race, content().cards.at(std::stoi(first.event_player)).race);
    const protocol::EventData second = upgrade(recruit).eventdata;
    EXPECT_EQ(second.event_idle_boostdata_player.back().id, recruit);
    // The upgrade doubles the boost that the beaten king brought with him.
    EXPECT_EQ(second.event_idle_boostdata_player.back().boost, 2 * first.event_player_boostval);
    // The win earned 30 points and the upgrade cost 20. The 10 that are left do not pay for the
    // next one.
    EXPECT_EQ(second.event_points, 30 - 20);
    expect_refusal(3306, [&] { return upgrade(recruit); });
    // The next opponent has not been beaten yet, so the card is not in the crew.
    expect_refusal(3305, [&] { return upgrade(second.event_player); });
    const int queen = 4;
    EXPECT_GT(start_event().battledata.piece(queen).CARD_ATTACK, start.battledata.piece(queen).CARD_ATTACK);

    // Every third of a crew boosts a skill, which enters the battle like attack and health: the badges show
    // only two bonuses, so the third must not be lost on the way.
    win(start_event());
    win(start_event());
    const std::vector crew = player.ask(ApiLinks::GetIdleEventStatus).eventdata.event_idle_boostdata_complete;
    const protocol::Battledata boosted = start_event().battledata;
    ASSERT_EQ(boosted.eventbonus.size(), crew.size());
    // With fewer than three bonuses, drop(2) would leave nothing to check.
    ASSERT_GE(crew.size(), 3u);
    for (const protocol::EventBonus& bonus : boosted.eventbonus | std::views::drop(2)) {
        int raised = 0;
        for (const rules::PieceId id : rules::ids_of(rules::Side::Player)) {
            const auto& skills = boosted.piece(id).CARD_Skills;
            for (size_t i = 0; i < skills.size(); ++i) {
                if (skills[i].SKILL_TYP == bonus.effect) {
                    // The same piece and skill from the battle without a crew, raised by the
                    // bonus, must give exactly the value in the boosted battle.
                    EXPECT_EQ(
                        skills[i].SKILL_ATT,
                        rules::raised(start.battledata.piece(id).CARD_Skills[i].SKILL_ATT, bonus.value));
                    ++raised;
                }
            }
        }
        // Without this count the test would pass if no piece had the boosted skill.
        EXPECT_GT(raised, 0) << bonus.effect;
    }
    give_up();

    // Skips to the end of the event, where no opponent is left to offer a boost or a battle.
    edit([](Account& account) { account.progress.week.idle_wins = 45; });
    EXPECT_EQ(player.ask(ApiLinks::GetIdleEventStatus).eventdata.event_player_boost, "");
    expect_refusal(3303, [&] { return start_event(); });
}

TEST_F(Progression, ATaskCountsPlayPaysOnceAndReturnsTheNextDay) {
    const auto collect = [&](const char* page, const char* id) {
        return player.ask(ApiLinks::GetMissionPrice, {{"Mission_Typ", page}, {"Mission_ID", id}});
    };
    profile();
    expect_refusal(3311, [&] { return collect("daily", "1x1"); });
    expect_refusal(3310, [&] { return collect("weekly", "1x1"); });
    win(start_arena());
    win(start_arena());
    // Two wins complete the first task, which moves to state 1, and bring the second to a count of
    // 2.
    EXPECT_EQ(task("1x1").state, 1);
    EXPECT_EQ(task("2x3").state, 2);
    EXPECT_TRUE(player.ask(ApiLinks::GetHomescreenNewsInfo).activities.activities_tasks);

    const int gold = account().gold;
    EXPECT_EQ(collect("daily", "1x1").userdata.user_gold, gold + 300);
    expect_refusal(3312, [&] { return collect("daily", "1x1"); });

    pass(12h);
    // Midnight sets the daily task back to 0 and uncollected, while the free task below keeps its
    // count of 2 from the day before.
    EXPECT_THAT(task("1x1"), AllOf(Field(&protocol::Mtask::state, 0), Field(&protocol::Mtask::check, false)));
    EXPECT_THAT(profile().mission_tasks.free.tasks,
                Contains(AllOf(Field(&protocol::Mtask::task_id, "2x5"), Field(&protocol::Mtask::state, 2))));
}

TEST_F(Progression, FiveVideosRaiseTheDaysGold) {
    for (int level = 1; level <= 5; ++level) {
        const Data reply = player.ask(ApiLinks::ChangeAdStauts);
        EXPECT_EQ(reply.ad_data, (protocol::AdData{level, "2025-03-06 00:00:00"}));
        // The badge goes out with the fifth video, in step with the refusal of a sixth.
        EXPECT_EQ(reply.activities.activities_ads, level < 5);
    }
    expect_refusal(3320, [&] { return player.ask(ApiLinks::ChangeAdStauts); });
    // Five videos add half of the gold again. Multiplying before dividing keeps the integer result
    // exact down to the final rounding.
    EXPECT_EQ(amount(win(start_arena()), kind::coin), content().arena.at(1).gold * 3 / 2);
    pass(12h);
    EXPECT_EQ(amount(win(start_arena()), kind::coin), content().arena.at(1).gold);
}

TEST_F(Progression, EveryPageThatTheGameOpensSpeaksAllSixLanguages) {
    std::vector<std::string> pages{"/info/arena/", "/datenschutz/", "/tos/"};
    std::vector<std::string> addresses;
    for (const protocol::Endpoint& status :
         {ApiLinks::GetEventStatus, ApiLinks::GetIdleEventStatus, ApiLinks::GetEventStaffelStatus}) {
        addresses.push_back(player.ask(status).eventdata.event_info);
    }
    for (const protocol::GameNews& news : player.ask(ApiLinks::SetGameNews).game_news) {
        addresses.push_back(news.news_url);
    }
    for (const std::string& encoded : addresses) {
        const std::string address = support::base64_decode(encoded).value();
        // Checked first because the server's address is cut off by its length, which makes sense
        // only if the page address begins with it.
        ASSERT_THAT(address, testing::StartsWith(server.url()));
        pages.push_back(address.substr(server.url().size()));
    }
    // Three fixed pages and three event pages make six, so at least three news items must have
    // been found as well.
    ASSERT_GE(pages.size(), 9);
    for (const std::string& page : pages) {
        const HttpResponse response = player.fetch(page);
        EXPECT_EQ(response.status, 200) << page;
        EXPECT_THAT(response.body, testing::HasSubstr("<body class=\"languages\">")) << page;
        for (const std::string_view language : tables::languages) {
            EXPECT_THAT(response.body,
                        testing::HasSubstr(fmt::format("<section id=\"{0}\" lang=\"{0}\">", language)))
                << page;
        }
        // English shows when "#" names no section, and only from the last place.
        EXPECT_EQ(response.body.rfind("<section "), response.body.find("<section id=\"en\"")) << page;
    }
}

} // namespace

} // namespace server
