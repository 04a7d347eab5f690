/*
 * Buys offers and uses items through the same requests a client sends, then compares balances,
 * cards and items with what the content tables or the published rates promise. Tests first put the
 * account into a known state by editing it, and then act on it through buy, use or pull. Inside a
 * test the account carries over from step to step, so later expectations build on earlier
 * purchases. Two tests draw many packs to check chances and box stock, and the last one sends
 * requests from several threads at once.
 */
#include "server/server_test.h"

#include <cmath>
#include <future>
#include <regex>

namespace server {
namespace {

constexpr int not_on_offer = 3250, item_cannot_be_used = 3251, collection_is_full = 3252;
constexpr int bulk_pack = 9, card_slots = 14, collectors_box = 20, welcome_offer = 21, premium_pass = 22;

class Shop : public ServerTest {
protected:
    protocol::Data buy(int offer) { return player.ask(ApiLinks::BuyShopItem, {{"ItemId", offer}}); }
    protocol::Data use(int item) { return player.ask(ApiLinks::UseItem, {{"ItemID", item}}); }

    void set_balances(int gold, int diamonds) {
        edit([&](Account& a) {
            a.gold = gold;
            a.diamonds = diamonds;
        });
    }

    /// The cards of so many packs. They are thrown away, so that the account stays small.
    std::vector<Unit> pull(int pack, int times) {
        // The saved units go back in before each purchase, not after it, so the cards of the last
        // pack are still in the account on return. The balances are refilled in the same edit,
        // which lets any number of packs be paid for and gives the bulk pack its full ten cards.
        const std::vector<Unit> owned = account().units;
        std::vector<Unit> drawn;
        for (int i = 0; i < times; ++i) {
            edit([&](Account& a) {
                a.gold = a.diamonds = 10'000;
                a.units = owned;
            });
            std::ranges::copy(buy(pack).new_units, std::back_inserter(drawn));
        }
        return drawn;
    }
};

TEST_F(Shop, APackCostsItsPriceAndAddsItsCards) {
    // The bulk pack sells one card per full 1000 gold, up to ten: 5432 gold buys 5 cards and
    // leaves 432, while 12345 buys 10 and leaves 2345.
    const struct {
        int pack, gold, gold_left, diamonds_left, cards;
    } cases[] = {{1, 1000, 0, 400, 1},
                 {2, 0, 0, 350, 3},
                 {3, 0, 0, 0, 10},
                 {collectors_box, 0, 0, 100, 4},
                 {bulk_pack, 1000, 0, 400, 1},
                 {bulk_pack, 5432, 432, 400, 5},
                 {bulk_pack, 12345, 2345, 400, 10}};
    for (const auto& [pack, gold, gold_left, diamonds_left, cards] : cases) {
        SCOPED_TRACE(pack);
        set_balances(gold, 400);
        // Taken anew for each case, because the cards of earlier cases stay in the account. New
        // cards must follow the old ones in the order of the reply.
        std::vector<Unit> expected = account().units;
        const protocol::Data reply = buy(pack);
        ASSERT_THAT(reply, Accepted());
        EXPECT_EQ(reply.shopdata, (protocol::Shopdata{"card", pack}));
        EXPECT_EQ(reply.userdata.user_gold, gold_left);
        EXPECT_EQ(reply.userdata.user_diamand, diamonds_left);
        EXPECT_EQ(std::ssize(reply.new_units), cards);
        std::ranges::copy(reply.new_units, std::back_inserter(expected));
        EXPECT_EQ(reply.userdata.user_player_inventory, expected);
    }
}

TEST_F(Shop, RefusalsChangeNothing) {
    // Each amount is chosen to miss by little: 999 gold is one short of a card, and 60 diamonds
    // pay for pack 2 at 50 but not for pack 3. Pack 2 therefore gets as far as the collection,
    // where its three cards meet two free places.
    set_balances(999, 60);
    edit([](Account& a) {
        a.card_cap = static_cast<int>(a.units.size()) + 2;
        a.items = {{3, 1}, {5, 999}, {12, 1}};
    });
    const std::pair<int, int> purchases[] = {{1, refusal::not_enough_gold},
                                             {bulk_pack, refusal::not_enough_gold},
                                             {3, refusal::not_enough_diamonds},
                                             {2, collection_is_full},
                                             {8, not_on_offer},
                                             {card_slots, not_on_offer},
                                             {777, not_on_offer}};
    for (const auto& purchase : purchases) {
        expect_refusal(purchase.second, [&] { return buy(purchase.first); });
    }
    const std::pair<int, int> uses[] = {{3, collection_is_full},
                                        {5, refusal::not_enough_items},
                                        {13, refusal::not_enough_items},
                                        {12, item_cannot_be_used},
                                        {777, item_cannot_be_used}};
    for (const auto& attempt : uses) {
        expect_refusal(attempt.second, [&] { return use(attempt.first); });
    }
}

TEST_F(Shop, LimitedOffersRunOut) {
    set_balances(0, 20'000);
    // The price doubles from 50 to 6400 over eight purchases, 12,750 diamonds in total, which
    // leaves 7,250 of the 20,000 for the two offers below.
    for (int price = 50; price <= 6400; price *= 2) {
        const int before = account().diamonds;
        EXPECT_EQ(buy(card_slots).userdata.user_diamand, before - price);
    }
    EXPECT_EQ(account().card_cap, 500);
    EXPECT_THAT(buy(welcome_offer).userdata.user_shop_buyed,
                ::testing::ElementsAre(protocol::ShopStatistik{welcome_offer}));
    EXPECT_EQ(buy(premium_pass).userdata.user_premium, support::format_date_time(now() + 30 * 24h));
    for (const int offer : {card_slots, welcome_offer, premium_pass}) {
        expect_refusal(not_on_offer, [&] { return buy(offer); });
    }
    // The clock stands still otherwise, so this lands exactly on the moment the pass ends, and it
    // must be on sale again from that very second.
    pass(30 * 24h);
    EXPECT_THAT(buy(premium_pass), Accepted());
}

TEST_F(Shop, ChangingMoneyBackAndForthNeverGains) {
    for (const tables::Offer& gems : content().shop) {
        for (const tables::Offer& coins : content().shop) {
            if (gems.type == tables::OfferType::Gems && coins.type == tables::OfferType::Coin) {
                // Multiplied out to avoid division: the two exchange rates together must stay
                // below 1. If 100 coins bought 10 gems and 1 gem bought 9 coins, 90 < 100 holds;
                // at 10 coins per gem the trade would break even, and that fails too.
                EXPECT_LT(gems.items[0].value * coins.items[0].value, gems.cost * coins.cost);
            }
        }
    }
}

TEST_F(Shop, ItemsOpenPacksAndRefillBeyondTheCap) {
    edit([](Account& a) { a.items = {{5, 1000}, {6, 1000}, {7, 1000}, {8, 1200}, {13, 1}, {15, 1}}; });
    for (const int fragment : {5, 6, 7, 8}) {
        const protocol::Data reply = use(fragment);
        EXPECT_EQ(reply.shopdata, (protocol::Shopdata{"card", fragment}));
        ASSERT_EQ(reply.new_units.size(), 1u);
        // Items 5 to 8 give rarities 2 to 5, at 1000 pieces a card.
        EXPECT_EQ(reply.new_units[0].rarity, fragment - 3);
    }
    const int energy = account().energy.amount;
    EXPECT_EQ(use(13).userdata.user_battery, energy + 50);
    EXPECT_EQ(use(15).userdata.user_arena_energy, 10);
    // Items used up vanish from the map instead of staying with a count of zero; only the 200 left
    // over from 1200 remain.
    EXPECT_EQ(account().items, (std::map<int, int>{{8, 200}}));
}

TEST_F(Shop, PullsAgreeWithThePublishedPages) {
    const std::regex row("<tr><td>\\w+</td><td>([0-9.]+)%</td><td>([^<]+)</td>");
    for (const int pack : {2, 3, bulk_pack, collectors_box}) {
        SCOPED_TRACE(pack);
        const std::vector<Unit> drawn = pull(pack, 250);
        const auto total = static_cast<double>(drawn.size());
        const std::string page = player.fetch("/pull-rates/en/" + std::to_string(pack) + "/").body;
        double listed = 0;
        for (std::sregex_iterator match(page.begin(), page.end(), row), end; match != end; ++match) {
            const double chance = std::stod((*match)[1]) / 100;
            const std::string names = (*match)[2];
            // A row may name several cards in one cell, so a drawn card counts for the row if its
            // name occurs anywhere in the text.
            const auto hits = static_cast<double>(std::ranges::count_if(drawn, [&](const Unit& unit) {
                return names.find(content().cards.at(unit.card_id).name) != std::string::npos;
            }));
            // Allows four standard deviations of a binomial count. With 750 cards and a chance of
            // 10%, 75 hits are expected and about 33 more or fewer are tolerated.
            EXPECT_NEAR(hits, total * chance, 4 * std::sqrt(total * chance * (1 - chance))) << names;
            listed += hits;
        }
        EXPECT_GT(total, 0);
        // A card that no row names would make this sum too small, and one named by two rows too
        // large.
        EXPECT_EQ(listed, total);
    }
}

TEST_F(Shop, TheBoxGivesFourOfEachCardBeforeItRestocksARarity) {
    std::map<int, std::map<int, int>> copies_by_rarity;
    for (const int card_id : content().shop.at(collectors_box).box) {
        copies_by_rarity[content().cards.at(card_id).rarity][card_id] = 0;
    }
    for (const Unit& unit : pull(collectors_box, 30)) {
        auto& copies = copies_by_rarity.at(unit.rarity);
        // The count starts again only when the next card of a full rarity arrives, and other
        // rarities keep theirs. With copies at 4 and 3, another of the first card would be a fifth
        // and fail; with both at 4, it counts as 1.
        if (std::ranges::all_of(copies, [](const auto& card) { return card.second == 4; })) {
            std::ranges::for_each(copies, [](auto& card) { card.second = 0; });
        }
        EXPECT_LE(++copies.at(unit.card_id), 4);
    }
    const auto steps = player.ask(ApiLinks::GetBoxInfo).userdata.user_shopbox_info;
    EXPECT_EQ(steps.size(), 10u);
    for (const auto& [id, step] : steps) {
        const auto& card = content().cards.at(std::stoi(id));
        // Compares the server's own box counts with those rebuilt from the drawn cards.
        EXPECT_EQ(step, copies_by_rarity[card.rarity][card.id]) << card.name;
    }
}

TEST_F(Shop, RequestsAtTheSameTimeSpendNothingTwice) {
    // Enough for three packs at 1000 gold and two uses of item 5 at 1000 pieces, so five cards in
    // all, with 500 of both left over.
    set_balances(3500, 0);
    edit([](Account& a) { a.items = {{5, 2500}}; });
    const std::size_t owned = account().units.size();
    std::vector<std::future<std::size_t>> devices;
    for (int i = 0; i < 12; ++i) {
        // The async policy is needed: without it the tasks may be deferred until get() and run one
        // after another, and no requests would overlap. Each task has its own client but shares
        // the player's credentials.
        devices.push_back(std::async(std::launch::async, [this] {
            ApiClient device(server.url(), player.credentials);
            return device.ask(ApiLinks::BuyShopItem, {{"ItemId", 1}}).new_units.size() +
                   device.ask(ApiLinks::UseItem, {{"ItemID", 5}}).new_units.size();
        }));
    }
    std::size_t delivered = 0;
    for (auto& device : devices) {
        delivered += device.get();
    }
    EXPECT_EQ(delivered, 5u);
    EXPECT_EQ(account().units.size(), owned + 5);
    EXPECT_EQ(account().gold, 500);
    EXPECT_EQ(account().items.at(5), 500);
}

} // namespace
} // namespace server
