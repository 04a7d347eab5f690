/*
 * Covers what the player meets between battles: the login calendar, the inbox, the news pages and
 * the choice of UFO and pilot. The tests set up the stored account, then send requests and compare
 * replies with the account. The UFO test also runs server code directly as the player to see its
 * bonuses in rewards and in the army.
 */
#include "server/account/belongings.h"
#include "server/battle/solo_battle.h"
#include "server/server_test.h"

namespace server {
namespace {

using ::testing::ElementsAre;
using HubRequests = ServerTest;

TEST_F(HubRequests, TheCalendarPaysOnceADayAndStartsOverAfterItsLast) {
    // With 27 days counted, the next login is the 28th and last.
    edit([](Account& account) { account.calendar.days = 27; });
    const tables::ItemStack last_gift = content().calendar.at(28);
    EXPECT_TRUE(profile().loginbonus.login_checked);
    EXPECT_FALSE(profile().loginbonus.login_checked);
    EXPECT_EQ(profile().loginbonus.state.size(), 28);
    EXPECT_EQ(account().items.at(last_gift.id), last_gift.value);

    pass(72h);
    EXPECT_THAT(profile().loginbonus.state, ElementsAre(1));
}

TEST_F(HubRequests, AMessagePaysOnceByItsRankAndIsDeletedOnlyAfterwards) {
    edit([](Account& account) {
        // Two messages share an id and differ in rank, so a claim or a deletion by id must deal
        // with one at a time.
        account.inbox = {{.id = 2, .rank = 10, .typ = "event"}, {.id = 2, .rank = 11, .typ = "event"}};
    });
    const auto claim = [&] { return player.ask(ApiLinks::UseMessage, {{"MessageID", 2}}); };
    const auto erase = [&] { return player.ask(ApiLinks::DeleteMessage, {{"MessageID", 2}}); };
    const int diamonds = account().diamonds;

    expect_refusal(3402, erase);
    // The first claim pays 50 and still reports a message waiting; the second pays 20, which makes
    // 70.
    EXPECT_TRUE(claim().activities.activities_messages);
    EXPECT_EQ(account().diamonds, diamonds + 50);
    EXPECT_FALSE(claim().activities.activities_messages);
    EXPECT_EQ(account().diamonds, diamonds + 70);
    expect_refusal(3401, claim);
    EXPECT_EQ(erase().userdata.user_player_presents.size(), 1);
    erase();
    expect_refusal(3400, claim);
}

TEST_F(HubRequests, EveryAnnouncementHasItsPage) {
    for (const tables::NewsItem& item : content().news) {
        EXPECT_EQ(player.fetch(item.page).status, 200) << item.page;
    }
}

TEST_F(HubRequests, UfosAreEarnedByLevelAndTheirBonusesApply) {
    const auto choose = [&](int ufo, int pilot) {
        return player.ask(ApiLinks::SaveSettings, {{"UFO", ufo}, {"PLAYER", pilot}});
    };
    edit([](Account& account) { account.level = 6; });
    profile();
    expect_refusal(3403, [&] { return choose(4, 1); });
    expect_refusal(3404, [&] { return choose(2, 48); });

    ASSERT_THAT(choose(2, 13), Accepted());
    server.run_as(player.credentials.user_id, [](Call& call) {
        // With this UFO 200 coins become 230, a rise of 15%, while experience stays at 20.
        EXPECT_THAT(grant_battle_rewards(call, call.account(), {{"COIN", 0, 200}, {"EXP", 0, 20}}).items,
                    ElementsAre(protocol::Reward{"COIN", 0, 230}, protocol::Reward{"EXP", 0, 20}));
    });

    ASSERT_THAT(choose(3, 13), Accepted());
    server.run_as(player.credentials.user_id, [](Call& call) {
        for (const Soldier& soldier : own_army(call).soldiers) {
            const bool robot = call.tables.cards.at(soldier.unit.card_id).race == "Robot";
            // enlist() gives the health without the UFO, so the difference is the bonus alone.
            EXPECT_EQ(soldier.health - enlist(soldier.unit, call.tables).health, robot ? 6 : 0);
        }
    });
}

} // namespace
} // namespace server
