#include <gtest/gtest.h>

#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"
#include "journeys/shop_steps.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "support/build_info.h"
#include "support/files.h"

using namespace journey;

namespace {

// A common card, whose fusion from level 6 leads to level 7.
constexpr int common_pawn = 13;

class CollectionReplies : public ::testing::Test, protected Player {
protected:
    int give(int level) {
        int unit_id = 0;
        with_account().server.run_as(credentials.user_id, [&](server::Call& call) {
            unit_id = server::give_card(call.account(), call.tables, common_pawn, level).unit_id;
        });
        return unit_id;
    }

    /// The levels table as a bundle may bring it, with `row` written as `written`.
    static void write_levels(const std::string& row, const std::string& written) {
        std::string text = *support::read_file(support::content_folder() / "tables" / "levels.xml");
        const std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        text.replace(at, row.size(), written);
        const tables::Document table("levels", text);
        user().content.levels = tables::read_card_levels(table.root());
    }

    Object tile_of(int unit_id) {
        const RecyclingList& list = find("scroller").get<RecyclingList>();
        for (int cell = 0; const Object tile = list.cell_at(cell); ++cell) {
            if (tile.get<CardTile>().face().unit_id == unit_id) {
                return tile;
            }
        }
        give_up(fmt::format("unit {} is not listed", unit_id));
    }

    void drag_to_place(int unit_id, int place) {
        wait(0.4f);
        press(tile_of(unit_id).bounds().centre());
        move(tile_of(unit_id).bounds().centre() + Vec2(0, 150));
        move(find(fmt::format("fusion_player{}", place)).bounds().centre());
        release();
    }
};

// A levels table may hold a rarity's level twice, and once more written otherwise ("07"): the plan takes the
// time of the last row written plainly, and shows its hours of the day.
TEST_F(CollectionReplies, ThePlanTimesAPairByTheLastPlainRowOfItsNextLevel) {
    const int pair[2] = {give(6), give(6)};
    const std::string row =
        "<entry><rarity>1</rarity><level>7</level><cost>160</cost><sale>250</sale><prestige_lvl>2</"
        "prestige_lvl>"
        "<prestige_time>20</prestige_time></entry>";
    start_at("Fusion", [&] {
        write_levels(row,
                     "<entry><rarity>1</rarity><level>7</level><prestige_time>90</prestige_time></entry>"
                     "<entry><rarity>1</rarity><level>7</level><prestige_time>1500</prestige_time></entry>"
                     "<entry><rarity>1</rarity><level>07</level><prestige_time>30</prestige_time></entry>");
    });
    tap("btn_plan_1");
    drag_to_place(pair[0], 1);
    drag_to_place(pair[1], 2);
    EXPECT_EQ(text_of("CanvasFusionPlan/time"), "01:00:00");
}

// A card bought a level takes from the reply the runes, the cards and the three decks, the active one among
// them, but neither gold nor diamonds.
TEST_F(CollectionReplies, AnUpgradeTakesRunesCardsAndDecksButNoGoldOrDiamonds) {
    const int unit = give(1);
    with_account([unit](server::Account& owner) {
        owner.runes = 500;
        owner.gold = 5000;
        owner.diamonds = 120;
        owner.deck(2).units = owner.deck(1).units;
        owner.deck(2).units[8] = unit;
        owner.active_deck = 2;
    });
    preferences.set_int("T_Player", 1);
    start_at("PlayerEditor", [unit] { cards().Player_edit_key = unit; });
    network.edit_reply("upgradeCard", [](protocol::RootObject& reply) {
        reply.data.userdata.user_gold = 99999;
        reply.data.userdata.user_diamand = 0;
        reply.data.userdata.user_team_3.Name = "VGVhbSAz";
    });
    tap("_player_upgradeButton");
    tap("Button_LevelUpUse");
    wait(1);
    EXPECT_EQ(text_of("Stats_Rune/Text_Value"), std::to_string(account().runes));
    EXPECT_EQ(text_of("Stats_Gold/Text_Value"), "5000");
    EXPECT_EQ(text_of("Stats_Gem/Text_Value"), "120");
    EXPECT_EQ(user().Gold, 5000);
    EXPECT_EQ(user().Diamand, 120);
    EXPECT_EQ(user().Team_selected, 2);
    EXPECT_EQ(user().active_team().Team[9].unit_id, unit);
    EXPECT_EQ(user().active_team().Team[9].card_lvl, 2);
    EXPECT_EQ(user().team(3).Name, "Team 3");
}

// Another box answered as anything but "card", written exactly so, opens nothing and takes nothing: the cards
// of the first box stay, and only the way back is left.
TEST(BoxReplies, AnotherBoxAnsweredOtherwiseThanCardOpensNothing) {
    Player player;
    shop::with_money(player, 5000, 500);
    player.start_at("Laden");
    shop::buy(player, shop::recruit_pack);
    player.wait_for_scene("PlayerPull");
    player.tap("fastButton");
    const std::vector<int> shown = shop::units_on_show(player);
    const int gold = user().Gold;
    const size_t owned = user().Player_inventory.size();
    player.network.edit_reply("buyShopItem",
                              [](protocol::RootObject& reply) { reply.data.shopdata.typ = "Card"; });
    player.tap("btn_again");
    player.wait(1);
    EXPECT_EQ(world().scene_name(), "PlayerPull");
    EXPECT_EQ(shop::units_on_show(player), shown);
    EXPECT_FALSE(player.sees("fastButton"));
    EXPECT_FALSE(player.sees("PullAgain"));
    EXPECT_EQ(user().Gold, gold);
    EXPECT_EQ(user().Player_inventory.size(), owned);
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
}

} // namespace
