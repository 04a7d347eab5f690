// What every endpoint can rely on, shown with a few endpoints made for the purpose.

#include "server/account/belongings.h"
#include "server_test.h"
#include "support/log.h"

#include <future>
#include <semaphore>

namespace server {
namespace {

constexpr protocol::Endpoint give{"/give/{USER_ID}/{API_KEY}/{TO}/{GOLD}"};
constexpr protocol::Endpoint await_gift{"/awaitGift/{USER_ID}/{API_KEY}/{MILLISECONDS}"};
constexpr protocol::Endpoint crash{"/crash/{USER_ID}/{API_KEY}"};

// Released by the await_gift handler once its wait is set up, and acquired by a test that must not
// go on before that.
std::counting_semaphore<> polls_parked{0};

void add_gifts(Features& features) {
    features.on(give, [](Call& call) {
        // The credit and the score are written before pay can refuse, so a refusal has to undo
        // changes already made.
        credit(call.account_of(call.number("TO")).gold, call.number("GOLD"));
        call.store.set_score("gifts", call.user_id(), call.number("GOLD"));
        pay(call.account().gold, call.number("GOLD"), refusal::not_enough_gold);
        call.wake("gift/" + call.text("TO"));
    });
    features.on(await_gift, [](Call& call) {
        if (call.account().gold == call.tables.starter.gold) {
            // wait_for returns at once; the request is held afterwards, and the handler runs again
            // from its start when the key is woken or the time is up.
            call.wait_for("gift/" + call.text("USER_ID"),
                          std::chrono::milliseconds(call.number("MILLISECONDS")));
            polls_parked.release();
        }
    });
    features.on(crash, [](Call& call) {
        call.account().gold = 0;
        throw std::logic_error("a bug");
    });
}

class Calls : public ServerTest {
protected:
    Calls() : ServerTest({.extend = add_gifts}) {
        // The semaphore outlives each test, so a count left by an earlier one would let acquire
        // return too soon.
        while (polls_parked.try_acquire()) {
        }
    }

    protocol::Data give_away(int gold) {
        return player.ask(give, {{"TO", other.credentials.user_id}, {"GOLD", gold}});
    }

    // Serves as the starting gold of other too, since both accounts are new.
    const int start_gold = account().gold;
    ApiClient other = join("Someone");
};

TEST_F(Calls, ARefusalOrAFaultUndoesEverything) {
    expect_refusal(refusal::not_enough_gold, [&] { return give_away(start_gold + 1); });
    EXPECT_EQ(server.account(other.credentials.user_id).gold, start_gold);
    server.run_as(player.credentials.user_id,
                  [](Call& call) { EXPECT_TRUE(call.store.ranking("gifts", 9).empty()); });

    std::string logged;
    support::log::listen([&](support::log::Level, std::string_view line) { logged = line; });
    expect_refusal(refusal::server_fault, [&] { return player.ask(crash); });
    // The listener writes to the local variable logged, so it has to be removed before the test
    // returns.
    support::log::listen({});
    EXPECT_EQ(logged, "crash failed: a bug");
}

TEST_F(Calls, ConcurrentRequestsNeverSpendTheSameCoin) {
    edit([](Account& account) { account.gold = 5; });
    std::vector<std::future<bool>> gifts;
    for (int count = 0; count < 12; ++count) {
        gifts.push_back(std::async(std::launch::async, [&] {
            ApiClient device(server.url(), player.credentials);
            return device.ask(give, {{"TO", other.credentials.user_id}, {"GOLD", 1}}).error.id == 0;
        }));
    }
    // Twelve requests compete for 5 gold: whatever their order, five succeed, and the receiver
    // gains just as much.
    EXPECT_EQ(std::ranges::count_if(gifts, [](auto& gift) { return gift.get(); }), 5);
    EXPECT_EQ(server.account(other.credentials.user_id).gold, start_gold + 5);
}

TEST_F(Calls, ARepeatedIdempotencyKeyGetsTheStoredReplyAndChangesNothing) {
    const std::string path = player.path(give, {{"TO", other.credentials.user_id}, {"GOLD", 10}});
    player.idempotency_key = "first";
    const std::string reply = player.fetch(path).body;
    player.idempotency_key = "second";
    give_away(1);
    // Time and another request lie between the two uses of the key, yet the repeat returns the
    // stored reply word for word. The gold falls by 10 + 1 = 11; running the gift again would make
    // it 21.
    pass(1min);
    player.idempotency_key = "first";
    EXPECT_EQ(player.fetch(path).body, reply);
    EXPECT_EQ(account().gold, start_gold - 11);

    // Keys count per account: the same key sent by other must not bring back player's reply.
    other.idempotency_key = "first";
    EXPECT_EQ(other.ask(ApiLinks::GetUserProfil).userdata.user_id, std::to_string(other.credentials.user_id));
}

TEST_F(Calls, ALongPollEndsWhenItIsWokenOrItsTimeIsUp) {
    EXPECT_EQ(player.ask(await_gift, {{"MILLISECONDS", 0}}).userdata.user_gold, start_gold);
    // Two releases for one request: with 0 ms the handler parks, runs again when the time is up,
    // still finds the starter gold and passes wait_for a second time.
    polls_parked.acquire();
    polls_parked.acquire();

    const int receiver = other.credentials.user_id;
    auto poll = std::async(std::launch::async, [&] {
        return other.ask(await_gift, {{"MILLISECONDS", 600'000}});
    });
    // Without this the gift could arrive before the poll, which would then answer at once and
    // never be woken.
    polls_parked.acquire();
    EXPECT_THAT(player.ask(give, {{"TO", receiver}, {"GOLD", 3}}), Accepted());
    EXPECT_EQ(poll.get().userdata.user_gold, start_gold + 3);
}

TEST_F(Calls, StoppingTheServerEndsItsLongPolls) {
    std::optional<Server> brief(Options{.extend = add_gifts});
    ApiClient waiter(brief->url(), brief->create_account("Waiter"));
    auto poll = std::async(std::launch::async, [&] {
        return waiter.fetch(waiter.path(await_gift, {{"MILLISECONDS", 600'000}}));
    });
    polls_parked.acquire();
    // Destroys the server while a poll of ten minutes is open. Status 0 below means that the
    // client got no HTTP response.
    brief.reset();
    EXPECT_EQ(poll.get().status, 0);
}

TEST_F(Calls, RankingsPutTheOlderAccountFirstOnATie) {
    const int third = join("Latecomer").credentials.user_id;
    server.run_as(player.credentials.user_id, [&](Call& call) {
        call.store.set_score("cup", other.credentials.user_id, 5);
        call.store.set_score("cup", call.user_id(), 5);
        call.store.set_score("cup", third, 9);
        call.store.set_score("other cup", third, 99);
        // Two entries from rank 2 on. The score of other was set first, but player's account is
        // older and comes first; equal scores still get separate ranks, 2 and 3.
        EXPECT_THAT(call.store.ranking("cup", 2, 2),
                    ::testing::ElementsAre(::testing::FieldsAre(call.user_id(), "Marlowe", 5, 2),
                                           ::testing::FieldsAre(other.credentials.user_id, "Someone", 5, 3)));
        EXPECT_EQ(call.store.score_of("cup", other.credentials.user_id)->rank, 3);
        EXPECT_FALSE(call.store.score_of("other cup", call.user_id()));
    });
}

} // namespace
} // namespace server
