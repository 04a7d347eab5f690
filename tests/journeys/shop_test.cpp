/*
 * Follows packs from the offer through the confirmation to the cards in "PlayerPull", and checks
 * price, order, timing and refusals. Each test sets the account's money, and where needed its card
 * cap, before entering the shop, since those sums decide which offers and buttons appear. The
 * cards on show are compared with the newest units of the server's account, which ties the
 * animation to what was really granted.
 */
#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"
#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;
using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(Shop, APackIsPaidOnceAndOpenedCardByCard) {
    Player player;
    with_money(player, 5432, 100);
    player.start_at_hub();
    player.tap("btn_shop");
    player.wait_for_scene("Laden");
    player.shot();
    player.tap(offer(player, hero_pack)["btn_buy"]);
    // The price is 50, so 100 diamonds would leave 50.
    EXPECT_EQ(player.text_of("VAL_AFTER"), "50");
    player.shot("confirm");
    // The first reply gets lost and the player retries. The purchase must still count once: 50
    // diamonds remain further down, where a second charge would leave 0.
    player.network.lose_reply("buyShopItem");
    player.tap("btn_confirm");
    player.tap("btn_retry");

    player.wait_for_scene("PlayerPull");
    player.shot("pack");
    player.wait_for("BoxBurst");
    player.shot("burst", 0.25f);
    // Waits for one, two and then three turned cards. The repeat must not be offered while cards
    // are still turning, not even at the moment the third appears.
    for (size_t turned = 1; turned <= 3; ++turned) {
        player.wait_until("the next card", [&] { return units_on_show(player).size() == turned; });
        EXPECT_FALSE(player.sees("PullAgain"));
        if (turned == 2) {
            player.shot("second-card", 0.7f);
        }
    }
    // What the next pull would leave: 50 - 50 = 0.
    EXPECT_EQ(player.text_of("endval"), "0");
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    EXPECT_EQ(player.account().diamonds, 50);
    player.shot();

    pull_again(player);
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    // The second pull used up the last 50 diamonds, so no further one is offered.
    EXPECT_FALSE(player.sees("PullAgain"));
    expect_the_servers_balances(player);
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
}

TEST(Shop, RevealingAllInMidCardEndsQuietlyAndARefusalLeavesTheBoxAsItIs) {
    Player player;
    with_money(player, 0, 800);
    // Room for 19 more cards. The first ten fit and leave 9 places, so the second pack of ten is
    // refused for lack of room; the 400 diamonds left would have paid for it.
    player.with_account([](server::Account& account) { account.card_cap = account.units.size() + 19; });
    player.start_at("Laden");
    buy(player, royal_pack);
    player.wait_until("the third card", [&] { return units_on_show(player).size() == 3; });
    player.shot("ten-turning", 0.1f);
    // Skips while a card is still turning, the case in which a leftover step of the animation
    // could still play its sound.
    player.tap("fastButton");
    EXPECT_EQ(units_on_show(player), newest_units(player, 10));
    const size_t sounds = player.mixer.played.size();
    player.shot("ten", 4);
    EXPECT_EQ(player.mixer.played.size(), sounds);

    // With all cards open, another tap on the button changes nothing.
    player.tap("fastButton");
    EXPECT_TRUE(player.sees("fastButton"));
    EXPECT_TRUE(player.sees("PullAgain"));

    player.tap("btn_again");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3252));
    player.tap("Messagebox/btn_ok");
    // The refusal keeps the opened cards on show, takes away both buttons that lead on, and leaves
    // the way out.
    EXPECT_EQ(units_on_show(player), newest_units(player, 10));
    EXPECT_FALSE(player.sees("PullAgain"));
    EXPECT_FALSE(player.sees("fastButton"));
    EXPECT_TRUE(player.sees("btn_leave"));
    EXPECT_EQ(player.account().diamonds, 400);
}

TEST(Shop, APackKeepsItsBeatWhateverItsCards) {
    Player player;
    with_money(player, 0, 800);
    player.with_account([](server::Account& account) { account.card_cap = account.units.size() + 19; });
    player.start_at("Laden");
    // Seconds since the scene began, at which each thing was first seen.
    double start = -1, box = -1, box_gone = -1, fast = -1, offer = -1;
    std::vector<double> turned;
    // Runs on each frame and writes to the locals above by reference, so it is unset once the
    // offer has appeared.
    player.each_frame = [&] {
        const double now = world().time.game;
        if (world().scene_name() != "PlayerPull") {
            return;
        }
        const auto first = [&](double& moment, bool seen) {
            if (moment < 0 && seen) {
                moment = now - start;
            }
        };
        if (start < 0) {
            start = now;
        }
        first(box, player.sees("BoxToOpen"));
        // Counts only after the box has been seen; otherwise its absence in the first frames would
        // pass for its going.
        first(box_gone, box >= 0 && !player.sees("BoxToOpen"));
        first(fast, player.sees("fastButton"));
        // This `offer` is the local moment, which hides the function of that name for the rest of
        // the test. buy() still reaches the function.
        first(offer, player.sees("PullAgain"));
        const size_t panels = player.find("BoxOpening").children().size();
        const size_t backs = player.find_all("playercard_back").size();
        // Panels without a back are turned cards: ten panels with seven backs make three. The loop
        // gives each card an entry even if two turn within one frame.
        while (turned.size() < panels - backs) {
            turned.push_back(now - start);
        }
    };
    buy(player, royal_pack);
    // The repeat is due 18.6 s into the scene, so the wait gets a generous limit.
    player.wait_for("PullAgain", 40);
    player.each_frame = {};

    // One frame at 30 frames per second, with a little added for rounding.
    constexpr double frame = 1.0 / 30 + 1e-6;
    EXPECT_NEAR(box, 1.2, frame);
    EXPECT_NEAR(box_gone, 1.6, frame);
    EXPECT_NEAR(fast, 1.6, frame);
    ASSERT_EQ(turned.size(), 10u);
    for (size_t card = 0; card < turned.size(); ++card) {
        // The first card is due at 1.8 s and the tenth at 1.8 + 1.7 * 9 = 17.1 s.
        EXPECT_NEAR(turned[card], 1.8 + 1.7 * card, 2 * frame) << "card " << card;
    }
    EXPECT_NEAR(offer, 1.6 + 1.7 * 10, 2 * frame);
}

TEST(Shop, TheBulkPackFollowsTheGold) {
    Player player;
    // One gold short of the recruit pack's 1000: the confirmation shows -1, and confirming brings
    // a message instead of a pack.
    with_money(player, 999, 125);
    player.start_at("Laden");
    EXPECT_FALSE(offer(player, bulk_pack));
    player.tap(offer(player, recruit_pack)["btn_buy"]);
    EXPECT_EQ(player.text_of("VAL_AFTER"), "-1");
    player.tap("btn_confirm");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3006));
    player.tap("Messagebox/btn_ok");

    player.tap("right");
    player.shot("gems");
    player.tap("right");
    buy(player, stack_of_gold);
    player.shot("coins", 0.1f);
    // The neighbouring id, 31, is another offer on the same page.
    buy(player, stack_of_gold + 1);
    expect_the_servers_balances(player);

    // The offers stay as they were built until the shop is entered again.
    player.tap("right");
    // The fourth step to the right since entering, which completes the round of pages back to the
    // packs. The bulk pack is thus looked for where it would appear.
    player.tap("right");
    EXPECT_FALSE(offer(player, bulk_pack));
    player.start_at("Laden");
    EXPECT_EQ(offer(player, bulk_pack)["txt_BoxPrice"].text(), "6000");
    player.tap(offer(player, bulk_pack)["btn_buy"]);
    EXPECT_THAT(player.text_of("BuyPlayerPack/txt_info"), HasSubstr(": 6."));
    player.tap("btn_cancel");
    player.tap(offer(player, bulk_pack)["btn_info"]);
    EXPECT_THAT(player.text_of("PlayerPackInfo/txt_info"), HasSubstr(": 6."));
    EXPECT_EQ(player.text_of("PlayerPackInfo/txt_mythic"), "0.3%");
    player.shot("info");
}
