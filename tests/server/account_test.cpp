/*
 * Takes accounts through their life on a running server: creation, name rules, sign-in, locks,
 * refilling, levels and restoring on a second device. Requests go through an ApiClient, either the
 * fixture's player or one that a test opens or gets from join. Replies are compared with
 * constants, with the tables or with the stored account. edit changes that stored account
 * directly, and pass moves the clock that refilling depends on.
 */
#include "server/account/belongings.h"
#include "server_test.h"
#include "support/crypto.h"

namespace server {
namespace {

using Accounts = ServerTest;
using ::testing::SizeIs;

TEST_F(Accounts, ANewAccountHasAFullDeckAndGetsItsKeyOnce) {
    ApiClient newcomer(server.url());
    // Slash, plus, question mark and percent all mean something in a URL and ë takes two bytes in
    // UTF-8, so the name comes back whole only if it is encoded on the way.
    const protocol::Data created = newcomer.create_account("Zoë/+?%");
    ASSERT_THAT(created, Accepted());
    EXPECT_THAT(created.userdata.user_key, SizeIs(32));

    const protocol::Userdata user = newcomer.ask(ApiLinks::GetUserProfil).userdata;
    EXPECT_EQ(user.user_key, "");
    EXPECT_EQ(support::base64_decode(user.user_nickname), "Zoë/+?%");
    EXPECT_EQ(user.user_battery, user.user_battery_max);
    EXPECT_EQ(user.user_premium, support::no_date_time);
    EXPECT_GT(user.user_player_inventory.size(), 16U);
    int attack = 0;
    // Slots count from 1 but slot_kinds from 0, so slot 1 is checked against element 0.
    for (const int slot : protocol::Team::numbers()) {
        EXPECT_EQ(user.user_team_1.Team[slot].CARD_TYPE, tables::slot_kinds.at(slot - 1));
        EXPECT_EQ(user.user_team_2.Team[slot].card_id, 0);
        attack += user.user_team_1.Team[slot].CARD_ATTACK;
    }
    EXPECT_EQ(user.user_team_1.TeamValue.Attack, attack);
    EXPECT_TRUE(newcomer.ask(ApiLinks::GetHomescreenNewsInfo).activities.activities_messages);
}

TEST_F(Accounts, NamesAreCheckedInUtf16Units) {
    // One code point but two UTF-16 units: after "Abc" it makes 5 units and passes, after 24
    // letters it makes 26 and is refused, since 5 to 25 are allowed.
    const std::string emoji = "\U0001F600";
    // Each name goes with the id of its refusal, 0 meaning that the account is created. 3021 falls
    // to Marlowe, the name that the fixture's player already has.
    const std::pair<std::string, int> cases[] = {
        {"Abcd", 3020},        {"Abcde", 0},        {std::string(25, 'x'), 0},
        {"Two words", 3020},   {"Line\nend", 3020}, {std::string(26, 'x'), 3020},
        {"Bad\xff\xfe", 3020}, {"Abc" + emoji, 0},  {std::string(24, 'x') + emoji, 3020},
        {"';DROP--", 0},       {"Marlowe", 3021}};
    for (const auto& [name, refusal_text] : cases) {
        EXPECT_EQ(ApiClient(server.url()).create_account(name).error.id, refusal_text) << name;
    }
    EXPECT_THAT(player.ask(ApiLinks::CreateUser, {{"USER_NAME", "Intruder"}, {"HASH", "00"}}), Refused(3022));
}

TEST_F(Accounts, OnlyTheOwnKeySignsIn) {
    const Credentials own = player.credentials;
    const Credentials other = join("Someone").credentials;
    for (const Credentials& wrong :
         {Credentials{own.user_id, other.api_key}, {other.user_id, own.api_key}, {7, own.api_key}}) {
        EXPECT_THAT(ApiClient(server.url(), wrong).ask(ApiLinks::GetUserProfil),
                    Refused(refusal::not_signed_in));
    }
    // Written by hand because Credentials holds the id as a number. A malformed id gets the same
    // refusal as a wrong key.
    EXPECT_THAT(player.ask("/getUserProfil/abc/" + own.api_key), Refused(refusal::not_signed_in));
}

TEST_F(Accounts, MaintenanceAndLocksStopTheGame) {
    server.set_locked(player.credentials.user_id, true);
    EXPECT_EQ(profile().error.info, "LOCKED");
    EXPECT_THAT(join("Someone").ask(ApiLinks::GetUserProfil), Accepted());

    server.set_locked(player.credentials.user_id, false);
    server.set_maintenance(true);
    EXPECT_EQ(player.ask(ApiLinks::CheckUpdates).error.info, "SERVICE");
    EXPECT_EQ(player.create_account("Latecomer").error.info, "SERVICE");
    EXPECT_EQ(player.fetch("/games/xarn").body, server.url());

    server.set_maintenance(false);
    EXPECT_THAT(profile(), Accepted());
}

TEST_F(Accounts, EnergyAndTicketsGrowUpToTheirCaps) {
    const int cap = profile().userdata.user_battery_max;
    pass(1h);
    // Energy grows by one every 300 s, so the three missing points take 900 s; the two tickets
    // missing from five take 10800 s. The hour before this edit must not count: 599 s after it
    // just one point has come.
    edit([&](Account& account) {
        account.energy.amount = cap - 3;
        account.arena_tickets.amount = 3;
    });
    const std::string energy_full = support::format_date_time(now() + 900s);
    const std::string tickets_full = support::format_date_time(now() + 10800s);

    pass(599s);
    EXPECT_EQ(profile().userdata.user_battery, cap - 2);
    pass(1s);
    EXPECT_EQ(profile().userdata.user_battery, cap - 1);
    EXPECT_EQ(profile().userdata.user_battery_task, energy_full);
    EXPECT_EQ(profile().userdata.user_arena_task, tickets_full);
    pass(1000h);
    EXPECT_EQ(profile().userdata.user_battery, cap);
    EXPECT_EQ(profile().userdata.user_arena_energy, 5);
    EXPECT_LT(support::parse_date_time(profile().userdata.user_battery_task).value(), now());

    edit([&](Account& account) { account.energy.amount = cap + 7; });
    pass(1h);
    EXPECT_EQ(account().energy.amount, cap + 7);
}

TEST_F(Accounts, ExperienceCanRaiseSeveralLevelsAndStopsAtTheTop) {
    const tables::PlayerLevels& levels = content().playerlevel;
    Account user = account();
    // Pays for levels 1 and 2 with one point left over, so two level-ups come back and the last
    // one is for level 3.
    const auto reached = grant(user, content(), {{"EXP", 0, levels.at(1).uexp + levels.at(2).uexp + 1}});
    ASSERT_THAT(reached, SizeIs(2));
    const tables::PlayerLevel& third = levels.at(3);
    EXPECT_EQ(reached.back(), (protocol::LevelUp{third.uexp, third.max_eng, 1, third.item, third.itemV, 3}));
    // grant changed only the copy in user, so the stored account still has the items from before.
    EXPECT_NE(user.items, account().items);

    const int most = std::numeric_limits<int>::max();
    // Two grants of the largest int would overflow a plain sum, yet the gold has to stay positive.
    grant(user, content(), {{"EXP", 0, most}, {"COIN", 0, most}, {"COIN", 0, most}});
    EXPECT_EQ(user.level, levels.size());
    EXPECT_GT(user.gold, 0);
}

TEST_F(Accounts, ALinkedAccountIsRestoredWithAFurtherKey) {
    const struct {
        protocol::Endpoint check, link, unlink;
        const char* placeholder;
        std::string protocol::Userdata::*shown;
    } providers[] = {
        {ApiLinks::CheckSync, ApiLinks::CreateSync, ApiLinks::UnSync, "FBID", &protocol::Userdata::user_fbid},
        {ApiLinks::CheckSyncApple, ApiLinks::CreateSyncApple, ApiLinks::UnSyncApple, "APPLE",
         &protocol::Userdata::user_apple}};
    ApiClient other = join("Someone");
    for (const auto& provider : providers) {
        const auto as = [&](const std::string& id) {
            return ::testing::Arguments{{"EMAIL", "ab12"}, {provider.placeholder, id}};
        };
        ApiClient device(server.url());
        // 3023 means that no account is linked to the id. Once player has linked it, 3024 keeps a
        // second account from taking it, 3026 an account without the link from removing it, and
        // 3025 player from adding another id.
        EXPECT_THAT(device.ask(provider.check, as("id/1")), Refused(3023));
        ASSERT_THAT(player.ask(provider.link, as("id/1")), Accepted());
        EXPECT_THAT(other.ask(provider.link, as("id/1")), Refused(3024));
        EXPECT_THAT(other.ask(provider.unlink, as("id/1")), Refused(3026));
        EXPECT_THAT(player.ask(provider.link, as("id/2")), Refused(3025));

        const protocol::Userdata found = device.ask(provider.check, as("id/1")).userdata;
        // The check hands out a new key beside the old one, and both open the same account.
        device.credentials = {std::stoi(found.user_id), found.user_key};
        EXPECT_NE(found.user_key, player.credentials.api_key);
        EXPECT_EQ(device.ask(ApiLinks::CheckCloudSync).userdata,
                  player.ask(ApiLinks::CheckCloudSync).userdata);

        // The profile shows only a hash: good for unlinking, useless for restoring.
        const std::string shown = found.*provider.shown;
        EXPECT_THAT(device.ask(provider.check, as(shown)), Refused(3023));
        EXPECT_THAT(device.ask(provider.unlink, as(shown)), Accepted());
        EXPECT_EQ(profile().userdata.*provider.shown, "");
        // Unlinking has freed the id for another account. other then drops it again, which leaves
        // no link behind for the next provider.
        EXPECT_THAT(other.ask(provider.link, as("id/1")), Accepted());
        EXPECT_THAT(other.ask(provider.unlink, as("id/1")), Accepted());
    }
}

} // namespace
} // namespace server
