/*
 * Drives card upgrades, fusions and sales through the server's endpoints and checks what they
 * refuse. The fixture puts cards straight into the stored account, then sends requests as the
 * signed-in player. One test walks a table of refusals over a shared set of units, so its rows
 * depend on the setup before them. The other lets several clients compete for one card.
 */
#include <future>

#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "server/account/belongings.h"
#include "server_test.h"

namespace server {
namespace {

class Collection : public ServerTest {
protected:
    int give(int card, int level) {
        int unit_id = 0;
        edit([&](Account& account) { unit_id = give_card(account, content(), card, level).unit_id; });
        return unit_id;
    }

    protocol::Data upgrade(int unit) { return player.ask(ApiLinks::UpgradeCard, {{"INCardID", unit}}); }
    protocol::Data fuse(int slot, int first, int second) {
        return player.ask(ApiLinks::StartFusion,
                          {{"TASK_ID", slot}, {"FUSION_ID1", first}, {"FUSION_ID2", second}});
    }
    protocol::Data on_slot(const protocol::Endpoint& endpoint, int slot) {
        return player.ask(endpoint, {{"TASK_ID", slot}});
    }
    protocol::Data sell(const protocol::RecycleBody& units) {
        return player.ask(ApiLinks::RecycleUnits, {}, protocol::to_json(units));
    }
};

TEST_F(Collection, WhatIsRefusedChangesNothing) {
    // Each unit differs from `ready` in one respect, so a fusion row tests one rule: `twin`
    // matches it, `higher` has another level, `other` another card.
    const int ready = give(1, 3), twin = give(1, 3), higher = give(1, 6), other = give(13, 3);
    const int low = give(1, 2), low_twin = give(1, 2), top = give(1, 9), in_deck = account().deck(1).units[8];
    const int busy = give(13, 6), busy_twin = give(13, 6);
    // This fusion takes both busy units out of the collection and occupies slot 2, on which the
    // later rows for 3202, 3205 and the speed-up rely.
    ASSERT_THAT(fuse(2, busy, busy_twin), Accepted());
    // Emptied after the fusion has started. With no runes left, the 3200 rows also show that the
    // level is checked before the price.
    edit([](Account& account) { account.runes = account.diamonds = 0; });

    const std::pair<int, std::function<protocol::Data()>> cases[] = {
        {refusal::not_enough_runes, [&] { return upgrade(low); }},
        {refusal::unknown_unit, [&] { return upgrade(busy); }},
        {3200, [&] { return upgrade(ready); }},
        {3200, [&] { return upgrade(top); }},
        {refusal::bad_request, [&] { return sell({}); }},
        {refusal::unknown_unit,
         [&] {
             return sell({{low}, {low}});
         }},
        {3201,
         [&] {
             // One unit in a deck refuses the whole sale. `low` must survive it, as a later fusion
             // expects 3204 for it and not unknown_unit.
             return sell({{low}, {in_deck}});
         }},
        {refusal::bad_request, [&] { return fuse(3, ready, twin); }},
        {refusal::unknown_unit, [&] { return fuse(1, ready, ready); }},
        {3201, [&] { return fuse(1, ready, in_deck); }},
        {3202, [&] { return fuse(2, ready, twin); }},
        {3204, [&] { return fuse(1, ready, higher); }},
        {3204, [&] { return fuse(1, ready, other); }},
        {3204, [&] { return fuse(1, low, low_twin); }},
        {3203, [&] { return on_slot(ApiLinks::EndFusion, 1); }},
        {3205, [&] { return on_slot(ApiLinks::EndFusion, 2); }},
        {refusal::not_enough_diamonds, [&] { return on_slot(ApiLinks::BuyFusionsSpeedUp, 2); }},
    };
    for (int row = 0; const auto& [text, request] : cases) {
        SCOPED_TRACE(row++);
        expect_refusal(text, request);
    }
}

TEST_F(Collection, RequestsAtOnceSpendACardOnlyOnce) {
    const int first = give(1, 3), second = give(1, 3);
    std::vector<std::future<protocol::Data>> replies;
    for (int i = 0; i < 8; ++i) {
        // `i` is copied because the loop changes it while the thread runs. Odd numbers sell
        // `first`; 0, 2, 4 and 6 fuse it in slots 1, 2, 1 and 2, so a free slot alone cannot
        // decide the winner.
        replies.push_back(std::async(std::launch::async, [&, i] {
            ApiClient device(server.url(), player.credentials);
            return i % 2 ? device.ask(ApiLinks::RecycleUnits, {},
                                      protocol::to_json(protocol::RecycleBody{{first}}))
                         : device.ask(
                               ApiLinks::StartFusion,
                               {{"TASK_ID", i / 2 % 2 + 1}, {"FUSION_ID1", first}, {"FUSION_ID2", second}});
        }));
    }
    // get() waits for its thread and may be called once per future, which a single pass of
    // count_if respects.
    EXPECT_EQ(std::ranges::count_if(
                  replies, [](auto& reply) { return reply.get().Authentication == protocol::accepted; }),
              1);
}

} // namespace
} // namespace server
