/*
 * Plays online matches between several clients of one server: the search for an opponent, the
 * battle, claims on time, the ranking, leaving and the message relay. A search waits until another
 * of the same kind meets it, and the client whose search completes the pair becomes the host. The
 * tests move the server's clock with pass(), so the time limits are checked to the second.
 * Requests also show that a player is present or has seen a move, which makes their order part of
 * each test.
 */
#include "server/server_test.h"
#include "testing/server/online_client.h"

#include <future>

namespace server {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::OnlineClient;

constexpr int no_match = 3501, opponent_has_time = 3504;

class Online : public ServerTest {
protected:
    OnlineClient enter(const std::string& name) {
        return OnlineClient(server.url(), ::testing::create_online_account(server, name));
    }

    void start() { start_match(host, guest); }
    // Sent by either side. It can win against the opponent or concede for the caller, depending on
    // whose turn it is and what the server has heard from both.
    static protocol::Data time_out(OnlineClient& caller) {
        return caller.ask_match(ApiLinks::EndMatchBecauseOfTime);
    }
    static protocol::Online standing(OnlineClient& client) {
        return client.ask(ApiLinks::GetOnlineProfilStatus).online;
    }

    // Initialised after the ServerTest base, whose server enter() needs to create the accounts.
    OnlineClient host = enter("Hostess"), guest = enter("Visitor"), third = enter("Stranger");
};

TEST_F(Online, PairsLiveSearchesOfOneKind) {
    EXPECT_THAT(player.ask(ApiLinks::SearchOnline, {{"TEAM", 1}, {"TYP", "NOR"}}), Refused(3500));
    EXPECT_THAT(host.search("Blitz"), Refused(refusal::bad_request));

    third.search();
    EXPECT_EQ(third.search().online.online_status, "search") << "paired with itself";
    EXPECT_EQ(guest.search("Xarn").online.online_status, "search") << "paired across kinds";
    // Outlasts the waiting search of `third`, so the host's search of the same kind finds nobody.
    pass(13s);
    EXPECT_EQ(host.search().online.online_status, "search") << "paired with a lapsed search";
    EXPECT_EQ(host.ask(ApiLinks::StopsearchOnline).online.online_status, "search");
    EXPECT_EQ(guest.search().online.online_status, "search") << "paired with a cancelled search";

    const protocol::Online found = host.search().online;
    EXPECT_EQ(found.online_hostID, std::to_string(host.id()));
    // The guest learns of the match by repeating its search, which returns the same data instead
    // of starting a new search.
    EXPECT_EQ(guest.search().online, found);
    EXPECT_THAT(guest.status(), Refused(3502));
}

TEST_F(Online, CancellingBeforeHearingOfTheMatchCallsItOff) {
    guest.search();
    host.search();
    // The guest's search was already paired, but no reply has told it so. Its cancellation
    // therefore ends the match, and the host's start is refused.
    guest.ask(ApiLinks::StopsearchOnline);
    EXPECT_THAT(host.ask_match(ApiLinks::StartOnlineBattle), Refused(no_match));
}

TEST_F(Online, AFairDuelPutsAllCardsAtLevelOne) {
    server.edit_account(host.id(), [](Account& account) {
        for (Unit& unit : account.units) {
            unit.card_lvl = 3;
        }
    });
    guest.search("Xarn");
    host.search("Xarn");
    host.ask_match(ApiLinks::StartOnlineBattle);
    const protocol::Battledata battle = host.status().battledata;
    // Piece 9 is the host's and 101 the guest's. Equal health shows that the level 3 given to the
    // host's units does not count in this kind of match.
    EXPECT_EQ(battle.piece(9).CARD_HEALTH, battle.piece(101).CARD_HEALTH);
}

TEST_F(Online, OnlyTheSideToMoveMovesAndStrangersAreKeptOut) {
    start();
    // The stranger names a real match and a real opponent, so the refusals rest on who is asking.
    third.match = host.match;
    third.opponent = host.id();
    EXPECT_THAT(third.status(), Refused(no_match));
    EXPECT_THAT(third.move(13, 4, 5), Refused(no_match));
    EXPECT_THAT(time_out(third), Refused(no_match));
    EXPECT_FALSE(third.say("HPW_1"));
    EXPECT_THAT(guest.move(13, 4, 5), Refused(3503));
    EXPECT_THAT(host.move(105, 5, 5), Refused(3041));

    const protocol::Data moved = host.move(13, 4, 5);
    EXPECT_EQ(moved.online.online_turn, guest.id());
    EXPECT_EQ(moved.battledata.move_history.size(), 1u);
    EXPECT_EQ(guest.status().battledata, moved.battledata);
    // The host hears neither its own move nor the message that the stranger tried to send.
    EXPECT_THAT(host.listen(), IsEmpty());
}

TEST_F(Online, AClaimWinsOnlyAgainstAnAbsentPlayerOrAnEmptyClock) {
    start();
    pass(30s);
    EXPECT_THAT(time_out(guest), Refused(opponent_has_time)) << "the host may still be loading";
    host.move(13, 4, 5);
    EXPECT_THAT(time_out(guest), Refused(opponent_has_time)) << "a claim that a move has overtaken";

    // The guest is to move and uses 410 s here. After the next two moves it uses 209 s more, 619
    // in all, and the claim fails; at 620 it succeeds.
    pass(410s);
    guest.move(105, 5, 5);
    host.move(9, 3, 1);
    pass(209s);
    // Shows that the guest is present, so the claim can only be decided by its clock.
    guest.listen();
    EXPECT_THAT(time_out(host), Refused(opponent_has_time));
    pass(1s);
    EXPECT_EQ(time_out(host).online.online_winner, host.id());

    start();
    // From this sign of life the host's silence is counted: 4 s are too few and 5 s are enough.
    // Earlier, a host not yet heard from was spared even after 30 s.
    host.listen();
    pass(4s);
    EXPECT_THAT(time_out(guest), Refused(opponent_has_time));
    pass(1s);
    EXPECT_EQ(time_out(guest).online.online_winner, guest.id());
}

TEST_F(Online, TheSideToMoveConcedesOnlyWhenNoMoveCanHaveOvertakenItsClaim) {
    start();
    pass(50s);
    host.move(13, 4, 5);
    pass(5s);
    EXPECT_THAT(time_out(guest), Refused(opponent_has_time)) << "the guest has not seen the host's move";
    // Fetching the status shows the guest the host's move. From then on 5 s must pass before its
    // claim counts as giving up.
    guest.status();
    EXPECT_THAT(time_out(guest), Refused(opponent_has_time)) << "it has seen it, but a claim takes its time";
    pass(5s);
    EXPECT_EQ(time_out(guest).online.online_winner, host.id()) << "the guest's own time is over";
}

TEST_F(Online, AResultCountsOnceHoweverOftenItIsAskedFor) {
    const int gold = server.account(guest.id()).gold;
    EXPECT_EQ(standing(guest).online_liga, 0);
    for (int round = 0; round < 2; ++round) {
        start();
        // The host is to move and concedes at once. The guest's claim and its EndMatch then report
        // the same result without paying again, as the gold below shows.
        EXPECT_EQ(time_out(host).battledata.reward.reward_result, "Lose");
        EXPECT_EQ(time_out(guest).battledata.reward.reward_result, "Win");
        EXPECT_EQ(guest.ask(ApiLinks::EndMatch, {{"TYP", "online"}}).online.online_winner, guest.id());
        EXPECT_THAT(host.move(13, 4, 5), Refused(3040));
    }
    EXPECT_EQ(server.account(guest.id()).gold, gold + 2 * content().league.win.gold);
    // Two wins at 30 points make 60. The fields not named here must keep their defaults.
    EXPECT_EQ(standing(guest),
              (protocol::Online{
                  .online_points = 60, .online_liga = 1, .online_liga_stage = 2, .online_liga_wins = 2}));
    const protocol::Online ranking = host.ask(ApiLinks::GetOnlineRanks).online;
    ASSERT_EQ(ranking.online_highscore.size(), 2u);
    EXPECT_EQ(ranking.online_highscore[0].score, "60");
    EXPECT_EQ(ranking.online_userrank, 2);
    EXPECT_EQ(ranking.online_userscore, 0);
    // Asks the table directly, since 100,000 points would take over 3,000 wins at 30 each.
    EXPECT_EQ(content().league.place_of(100'000), (tables::LeaguePlace{5, 3}));
}

TEST_F(Online, LeavingIsFreeOnlyBeforeTheFirstMove) {
    start();
    // The guest leaves twice to show that repeating the request is accepted too.
    for (OnlineClient* client : {&guest, &host, &guest}) {
        EXPECT_THAT(client->ask(ApiLinks::DeleteonlineMatch), Accepted());
    }
    EXPECT_THAT(host.status(), Refused(no_match));
    EXPECT_EQ(standing(guest).online_liga_lose, 0);

    // After one move, leaving costs a loss, whether the guest deletes the match or just searches
    // for a new one.
    for (const bool by_searching : {false, true}) {
        start();
        host.move(13, 4, 5);
        const protocol::Data left = by_searching ? guest.search() : guest.ask(ApiLinks::DeleteonlineMatch);
        EXPECT_EQ(left.userdata.user_gold, content().starter.gold);
        EXPECT_EQ(host.status().online.online_winner, host.id());
    }
    EXPECT_EQ(standing(guest).online_liga_lose, 2);
}

TEST_F(Online, TheRelayWakesAPollAndRepeatsWhatWasNotAcknowledged) {
    start();
    // The poll runs on its own thread because it may block until the host speaks. It must be
    // finished with get() before this thread uses `guest` again.
    auto waiting = std::async(std::launch::async, [&] { return guest.listen(true); });
    host.say("S");
    EXPECT_THAT(waiting.get(), ElementsAre("S"));

    host.say("TP_590");
    // Pretends that nothing was received, so the relay must repeat "S" although it has already
    // delivered it.
    guest.last_message = 0;
    EXPECT_THAT(guest.listen(), ElementsAre("S", "TP_590"));
    EXPECT_THAT(guest.listen(), IsEmpty());
    EXPECT_FALSE(host.say(std::string(65, 'x')));

    start();
    EXPECT_THAT(guest.listen(), IsEmpty()) << "messages of the match before";
}

} // namespace
} // namespace server
