/*
 * Tests clans through the requests of several accounts: founding, searching, joining, answering
 * applicants, leaving, and the extra gold from active members. The static helpers send one request
 * each and return its reply, so a test can pass it to expect_refusal or to a matcher. enter and
 * answer rely on the first clan that a test founds having the id 1.
 */
#include "protocol/request_bodies.h"
#include "rules/clans.h"
#include "server/account/belongings.h"
#include "server/server_test.h"
#include "support/crypto.h"

namespace server {
namespace {

class Clans : public ServerTest {
protected:
    // The defaults are valid, so a test can spoil one detail at a time. Name and description
    // travel as base64.
    static std::string body(const std::string& name, int status, int planet = 7,
                            const std::string& about = "Hi") {
        return protocol::to_json(
            protocol::ClanBody{support::base64_encode(name), support::base64_encode(about), planet, status});
    }
    static protocol::Data found(ApiClient& who, const std::string& details) {
        return who.ask(ApiLinks::CreateClan, {}, details);
    }
    static protocol::Data enter(ApiClient& who, int clan = 1) {
        return who.ask(ApiLinks::JoinClan, {{"ClanId", clan}});
    }
    static protocol::Data answer(ApiClient& who, const ApiClient& applicant, int status) {
        return who.ask(ApiLinks::ConfirmInviteStatus,
                       {{"ClanId", 1}, {"InviteUser", applicant.credentials.user_id}, {"Status", status}});
    }
    static protocol::Data kick(ApiClient& who, const ApiClient& member) {
        return who.ask(ApiLinks::KickPlayer, {{"KickId", member.credentials.user_id}});
    }

    int gold_from_100() {
        int gold = 0;
        server.run_as(player.credentials.user_id, [&](Call& call) {
            // Grants 100 coins and reads back the amount listed, which includes what the clan
            // adds.
            gold = grant_battle_rewards(call, call.account(), {{"COIN", 0, 100}}).items.at(0).value;
        });
        return gold;
    }

    ApiClient other = join("Rosalind");
};

TEST_F(Clans, FoundingChecksEveryDetailBeforeItTakesThePrice) {
    ASSERT_THAT(found(other, body("Comets", rules::clan_closed)), Accepted());
    const std::pair<std::string, int> faults[] = {
        {body("  ", 1), 3417},         {body(std::string(33, 'x'), 1), 3417},
        {body("COMETS", 1), 3418},     {body("Owls", 1, 7, std::string(200, 'x')), 3419},
        {body("Owls", 1, 31), 3000},   {body("Owls", 4), 3000},
        {R"({"clan_name":"?"})", 3000}};
    for (const auto& fault : faults) {
        expect_refusal(fault.second, [&] { return found(player, fault.first); });
    }
    // Clan 1 is closed, which gives 3414, and there is no clan 9, which gives 3410.
    expect_refusal(3414, [&] { return enter(player); });
    expect_refusal(3410, [&] { return enter(player, 9); });
    EXPECT_TRUE(player.ask(ApiLinks::GetpossibleClans).clans_prefered.empty());

    // Founding costs 50 diamonds: 49 are refused and 50 leave 0.
    edit([](Account& account) { account.diamonds = 49; });
    expect_refusal(refusal::not_enough_diamonds, [&] { return found(player, body("Owls", 1)); });
    edit([](Account& account) { account.diamonds = 50; });
    EXPECT_EQ(found(player, body("Owls", 1)).userdata.user_diamand, 0);
    // player has no diamonds left, but 3413 shows that being in a clan is checked before the
    // price.
    expect_refusal(3413, [&] { return found(player, body("Larks", 1)); });
    expect_refusal(3413, [&] { return enter(player); });
}

// Letters match whatever their case, in every script, both in a search and in the names that a new clan may
// not take.
TEST_F(Clans, NamesAreComparedWhateverTheCaseOfTheirLetters) {
    ASSERT_THAT(found(other, body("Über Pawns", 1)), Accepted());
    ApiClient third = join("Orlando"), fourth = join("Viola");
    ASSERT_THAT(found(third, body("Große Türme", 1)), Accepted());
    ASSERT_THAT(found(fourth, body("ΟΔΟΣ", 1)), Accepted());
    const auto names_found = [&](const std::string& text) {
        std::vector<std::string> names;
        for (const auto& clan :
             player.ask(ApiLinks::SearchClan, {{"ClanName", support::base64_encode(text)}}).clans_prefered) {
            names.push_back(support::base64_decode(clan.clan_name).value_or("?"));
        }
        return names;
    };
    // The search finds parts of names and folds case fully: ß equals SS, so GROSSE finds Große,
    // and the final ς matches Σ. Accents still count, so uber does not find Über.
    const std::pair<std::string, std::vector<std::string>> searches[] = {
        {"über", {"Über Pawns"}},
        {"ÜBER PAWNS", {"Über Pawns"}},
        {"ü", {"Über Pawns", "Große Türme"}},
        {"GROSSE", {"Große Türme"}},
        {"οδος", {"ΟΔΟΣ"}},
        {"ς", {"ΟΔΟΣ"}},
        {"uber", {}},
        {rules::any_clan_name, {"Über Pawns", "Große Türme", "ΟΔΟΣ"}}};
    for (const auto& [text, names] : searches) {
        EXPECT_THAT(names_found(text), ::testing::UnorderedElementsAreArray(names)) << text;
    }
    for (const char* taken : {"über pawns", "ÜBER PAWNS", "GROSSE TÜRME", "οδος"}) {
        expect_refusal(3418, [&] { return found(player, body(taken, 1)); });
    }
    EXPECT_THAT(found(player, body("Uber Pawns", 1)), Accepted());
}

TEST_F(Clans, OnlyTheLeaderRunsTheClanAndLeavesLast) {
    found(other, body("Comets", rules::clan_on_request));
    ApiClient third = join("Orlando");
    EXPECT_EQ(enter(player).userdata.user_clan_invite, 1);
    enter(third);
    // As a mere applicant player gets 3411; once a member but not the leader, the same request
    // gives 3412.
    expect_refusal(3411, [&] { return answer(player, player, 1); });
    ASSERT_THAT(answer(other, player, 1), Accepted());
    // The first answer has used up the request, so there is nothing left to confirm.
    EXPECT_THAT(answer(other, player, 1), Refused(3420));

    // The request of third is still open, but an ordinary member is not shown it.
    EXPECT_TRUE(player.ask(ApiLinks::GetclanData, {{"CLAN_ID", 1}}).clan.clan_invite_users.empty());
    expect_refusal(3412, [&] { return answer(player, third, 1); });
    expect_refusal(3412, [&] { return kick(player, other); });
    expect_refusal(3412, [&] { return player.ask(ApiLinks::EditClan, {{"ClanId", 1}}, body("", 1)); });
    // 3421 covers both the leader naming himself and an applicant who is not yet a member.
    EXPECT_THAT(kick(other, other), Refused(3421));
    EXPECT_THAT(kick(other, third), Refused(3421));
    // The leader cannot go while another member remains. When he leaves last the clan ends, and
    // its name can be taken again below.
    EXPECT_THAT(other.ask(ApiLinks::LeaveClan), Refused(3416));

    EXPECT_THAT(player.ask(ApiLinks::LeaveClan), Accepted());
    EXPECT_THAT(other.ask(ApiLinks::LeaveClan), Accepted());
    EXPECT_THAT(found(third, body("Comets", 1)), Accepted()) << "the request went with the clan";
}

TEST_F(Clans, ActiveMembersRaiseTheGoldUntilTheClanIsFull) {
    found(player, body("Comets", rules::clan_open));
    for (int members = 2; members <= rules::clan_capacity; ++members) {
        ApiClient newcomer = join("Member" + std::to_string(members));
        ASSERT_THAT(enter(newcomer), Accepted());
        // The founder is the first member, so the loop starts at 2. The division drops the
        // remainder: 4 members give 100, 5 to 9 give 105, and from 25 on it stays at 125.
        EXPECT_EQ(gold_from_100(), 100 + 5 * std::min(members / 5, 5));
    }
    EXPECT_THAT(enter(other), Refused(3415));
    // After a day without activity no member counts any more, although all are still in the clan.
    pass(24h);
    EXPECT_EQ(gold_from_100(), 100);
}

} // namespace
} // namespace server
