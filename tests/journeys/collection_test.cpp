/*
 * Follows a player's cards through the catalogue, the details, level purchases, fusions and sales,
 * and checks the labels against the account on the server. Cards are given on the server before a
 * screen starts, so that the client loads them with the rest. The helpers read the list as it is
 * drawn: tiles collects the cells, listed takes their faces, and tile_of links the two by
 * position. Several tests lose a reply or let time pass to see that nothing is paid for twice and
 * that no screen is left stuck.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "server/core/call.h"

using namespace journey;
using namespace std::chrono_literals;

namespace {

class Collection : public ::testing::Test {
protected:
    int give(int card, int level) {
        int unit_id = 0;
        player.with_account().server.run_as(player.credentials.user_id, [&](server::Call& call) {
            unit_id = server::give_card(call.account(), call.tables, card, level).unit_id;
        });
        return unit_id;
    }

    void open_own_card(int unit_id) {
        // The card to open is set in the callback of start_at, so that the screen finds it when it
        // starts.
        player.start_at("PlayerEditor", [&] { cards().Player_edit_key = unit_id; });
    }

    std::vector<CardFace> listed() const {
        std::vector<CardFace> faces;
        for (const Object& tile : tiles()) {
            faces.push_back(tile.get<CardTile>().face());
        }
        return faces;
    }

    /// Those in view, in the list's order.
    std::vector<Object> tiles() const {
        // The list goes by one of two names, depending on the screen.
        const Object list = player.sees("scroller") ? player.find("scroller") : player.find("myScroller");
        std::vector<Object> cells;
        // Counts from cell 0 and stops at the first one missing, so the list has to be at its top.
        // If cell 0 is not there, the result is empty.
        while (const Object cell = list.get<RecyclingList>().cell_at(static_cast<int>(cells.size()))) {
            cells.push_back(cell);
        }
        return cells;
    }

    Object tile_of(int unit_id) const {
        const std::vector<CardFace> faces = listed();
        // Faces and tiles have the same order, so the position of one serves for the other. An id
        // that is not in view gives a position past the end, and at() throws.
        return tiles().at(std::ranges::find(faces, unit_id, &CardFace::unit_id) - faces.begin());
    }

    void drag_to_place(int unit_id, int place) {
        player.wait(0.4f);
        player.press(tile_of(unit_id).bounds().centre());
        // Up first, to lift the card out of the list, and then across to its place.
        player.move(tile_of(unit_id).bounds().centre() + Vec2(0, 150));
        player.move(player.find(fmt::format("fusion_player{}", place)).bounds().centre());
        player.release();
    }

    // Expects the tutorial to be open, so the tests set the screen's preference to 0 before they
    // start it.
    void read_tutorial(const std::string& moment) {
        player.shot(moment + "-1");
        player.tap("_Tutorial/btn_next");
        player.shot(moment + "-2");
        player.tap("_Tutorial/btn_next");
        player.tap("_Tutorial/btn_check");
    }

    void expect_balances_of_the_server() {
        // One frame, so that the labels can take up a balance that has just changed.
        player.frame();
        EXPECT_EQ(player.text_of("Stats_Rune/Text_Value"), std::to_string(player.account().runes));
        EXPECT_EQ(player.text_of("Stats_Gem/Text_Value"), std::to_string(player.account().diamonds));
    }

    Player player;
};

TEST_F(Collection, TheCatalogueIsFilteredAndLeadsToACardsLevels) {
    player.start_at_hub();
    player.tap("btn_cards");
    player.wait_for_scene("PlayerDatabase");
    player.shot();

    player.tap("btn_filter");
    for (const char* key : {"Searching_Mythic", "Searching_Pawns"}) {
        player.tap(key);
    }
    player.tap("btn_apply_filter");
    player.shot("nothing-found");
    EXPECT_TRUE(player.sees("NothingFound"));

    player.tap("btn_filter");
    for (const char* key : {"Searching_Mythic", "Searching_Queen", "Searching_Attack"}) {
        player.tap(key);
    }
    player.tap("btn_apply_filter");
    player.tap("btn_reverse");
    ASSERT_EQ(listed().size(), 8u);
    // The list has been reversed by now, which puts the strongest first.
    EXPECT_TRUE(std::ranges::is_sorted(listed(), std::greater(), &CardFace::attack));

    const CardFace strongest = listed().front();
    player.hold(tiles().front(), 0.8f);
    player.wait_for_scene("PlayerEditor");
    EXPECT_EQ(player.text_of("_player_name"), strongest.card().name);
    // The card was opened from the catalogue and not from the player's own, so there is nothing to
    // upgrade.
    EXPECT_FALSE(player.sees("_player_upgradeButton"));
    // The catalogue gives a card's attack at its top level, so after enough steps up the details
    // must arrive at the same figure.
    for (int step = 0; step < 25; ++step) {
        player.tap("btn_right");
    }
    EXPECT_EQ(player.text_of("Attack/Val"), std::to_string(strongest.attack));
    player.shot("top-level");
    player.tap("btn_sound");
    player.tap("Text_Artefakte");
    player.shot("artefacts");
    player.tap("btn_back");
    player.wait_for_scene("PlayerDatabase");
}

TEST_F(Collection, RunesRaiseACardUntilItNeedsAFusion) {
    const int unit = give(13, 1);
    player.with_account([](server::Account& account) { account.runes = 25; });
    player.preferences.set_int("T_Player", 0);
    open_own_card(unit);
    read_tutorial("tutorial");
    player.shot();
    // Looks two levels ahead before buying. The purchase must still go from level 1 to 2.
    player.tap("btn_right");
    player.tap("btn_right");
    player.tap("_player_upgradeButton");
    player.shot("upgrade");

    // The card is raised but the reply is lost, and the retry may not charge again: 25 runes less
    // one price of 20 leaves 5.
    player.network.lose_reply("upgradeCard");
    player.tap("Button_LevelUpUse");
    player.tap("btn_retry");
    player.wait(1);
    EXPECT_EQ(player.text_of("_level/Text_Level"), "2");
    EXPECT_EQ(player.account().runes, 5);

    // Five runes are too few for the next level, so a message comes and the card stays at level 2.
    player.tap("Button_LevelUpUse");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(player.text_of("From_Slider/Text_Level"), "2");

    player.with_account([](server::Account& account) { account.runes = 100; });
    player.tap("Button_LevelUpUse");
    player.shot("fusion-needed", 1.2f);
    // Level 3 is the last before a fusion for this card, and the button for it takes the place of
    // another purchase.
    EXPECT_EQ(player.text_of("From_Slider/Text_Exp"), "3 / 3");
    expect_balances_of_the_server();
    player.tap("Button_Fusion");
    player.wait_for_scene("Fusion");
    player.tap("btn_back");
    player.wait_for_scene("MainScreen");

    // At level 21 this card is at its end, and neither runes nor a fusion raise it further.
    open_own_card(give(10, 21));
    player.tap("_player_upgradeButton");
    player.shot("max");
    EXPECT_FALSE(player.sees("Button_LevelUpUse"));
}

TEST_F(Collection, TablesThatLackARarityOrALevelLeaveGapsAndNoErrors) {
    // A card of a rarity that the game does not know, as a damaged bundle might bring it.
    player.start_at("PlayerDatabase", [] {
        const tables::Document table("cards",
                                     "<cards><unit><id>1</id><name>Bibbo</name><type>Pawns</type>"
                                     "<race>Ghost</race><rarity>9</rarity><upgrade><level>1</level>"
                                     "<attack>20</attack></upgrade></unit></cards>");
        user().content.cards = tables::read_cards(table.root());
    });
    ASSERT_EQ(listed().size(), 1u);
    player.hold(tiles().front(), 0.8f);
    player.wait_for_scene("PlayerEditor");
    // No tier is known for rarity 9, so the progress stays blank and no star lights up, while the
    // attack still comes from the card's own table.
    EXPECT_EQ(player.text_of("_level/Text_Exp"), "");
    EXPECT_FALSE(player.sees("Star_1/Active"));
    EXPECT_EQ(player.text_of("Attack/Val"), "20");

    // Without a levels table a card sells for nothing.
    player.start_at("PlayerSell", [] { user().content.levels = {}; });
    player.tap(tiles().front());
    EXPECT_EQ(player.text_of("sellPrice"), "0");
    EXPECT_EQ(player.text_of("playerCount").front(), '1');
}

TEST_F(Collection, ACardThatCannotBeDownloadedLeadsBack) {
    player.start_at("PlayerDatabase");
    // With its bundle gone from the disk the card has to be fetched, and three lost replies in a
    // row use up the attempts.
    std::filesystem::remove(bundle_file("player_1"));
    player.network.lose_reply("getUpdate", 3);
    player.hold(tiles().front(), 0.8f);
    player.tap("Messagebox/btn_ok");
    player.wait_for_scene("PlayerDatabase");
}

TEST_F(Collection, OneFusionIsWaitedForAndAnotherBought) {
    // Each pair is two of the same card at the same level. The single card at level 6 has no equal
    // and is left for the last part.
    const int pairs[2][2] = {{give(13, 3), give(13, 3)}, {give(10, 7), give(10, 7)}};
    give(13, 6);
    player.preferences.set_int("T_Fusion", 0);
    player.start_at_hub();
    player.tap("btn_fusion");
    player.wait_for_scene("Fusion");
    read_tutorial("tutorial");
    // The help goes on where the pages were left: on the last one, with the repeat button.
    player.tap("btn_help");
    EXPECT_EQ(player.text_of("_Tutorial/info_page"), "2 / 2");
    player.tap("_Tutorial/btn_repeat");
    EXPECT_EQ(player.text_of("_Tutorial/info_page"), "1 / 2");
    EXPECT_FALSE(player.sees("_Tutorial/btn_check"));
    player.tap("_Tutorial/btn_next");
    player.tap("_Tutorial/btn_next");
    player.tap("_Tutorial/btn_check");
    player.shot("empty");
    for (const int slot : {1, 2}) {
        player.tap(fmt::format("btn_plan_{}", slot));
        player.shot("plan");
        drag_to_place(pairs[slot - 1][0], 2);
        // Once a card is placed, the list narrows to its possible partners. The level 6 card is
        // hidden although it is the same card as the first pair.
        EXPECT_EQ(listed().size(), 1u);
        drag_to_place(pairs[slot - 1][1], 1);
        player.shot("pair");
        player.tap("btn_start");
        player.wait_for(fmt::format("fusion_{}_running", slot));
    }
    // Long enough for the first fusion but not for the second, which is still running when it is
    // sped up below.
    player.pass_time(5min);
    player.shot();

    player.tap("btn_collect_1");
    player.wait_for("fusion_1_empty");
    // The new card comes at the end of the inventory, one level above the pair: 3 and 3 make 4,
    // and later 7 and 7 make 8.
    EXPECT_EQ(user().Player_inventory.back().card_lvl, 4);

    player.tap("btn_speedup_2");
    player.tap("btn_close_speedup");
    // One fusion has been collected, and closing the offer has neither finished nor removed the
    // other.
    EXPECT_EQ(player.account().fusions.size(), 1u);
    player.tap("btn_speedup_2");
    player.shot("speed-up");
    const std::string diamonds_left = player.text_of("txt_endval");
    player.tap("btn_buy");
    player.wait_for("fusion_2_empty");
    EXPECT_EQ(user().Player_inventory.back().card_lvl, 8);
    EXPECT_EQ(std::to_string(player.account().diamonds), diamonds_left);
    expect_balances_of_the_server();

    player.tap("btn_plan_1");
    drag_to_place(listed().front().unit_id, 1);
    player.shot("no-partner");
    EXPECT_TRUE(player.sees("NoCandidates"));
    player.tap("CanvasFusionPlan/btn_close");
    // Closing takes about 0.7 seconds: the plan is still there after 0.65 and gone after 0.75.
    player.wait(0.65f);
    EXPECT_TRUE(player.sees("CanvasFusionPlan"));
    player.wait(0.1f);
    EXPECT_FALSE(player.sees("CanvasFusionPlan"));
}

TEST_F(Collection, SpareCardsAreSoldAndThoseOfADeckAreNot) {
    player.with_account().preferences.set_int("T_Sell", 0);
    player.start_at("PlayerSell");
    read_tutorial("tutorial");
    player.tap(tiles()[5]);
    player.tap(tiles()[6]);
    // Two tiles were tapped but one is counted, as a card that stands in a deck cannot be chosen.
    EXPECT_EQ(player.text_of("playerCount"), "1 / 22");

    for (const char* button : {"Image_Pawns", "Image_Rarity_1", "btn_include"}) {
        player.tap(button);
    }
    EXPECT_EQ(player.text_of("playerCount"), "2 / 22");
    player.tap("Image_Rook");
    player.shot();

    // Worked out before the sale, because both the balance and the price on the screen change with
    // it.
    const int runes = user().Rune + std::stoi(player.text_of("sellPrice"));
    player.tap("btn_Recycle");
    player.tap("btn_no");
    // Answering no must send nothing at all to the server.
    EXPECT_EQ(player.network.count("recycleUnits"), 0);
    player.tap("btn_Recycle");
    player.shot("question");
    player.tap("btn_yes");
    player.wait(0.5f);
    // Two of 22 cards were sold, which leaves 20 and none chosen.
    EXPECT_EQ(player.text_of("playerCount"), "0 / 20");
    EXPECT_EQ(player.account().runes, runes);
    expect_balances_of_the_server();
}

TEST_F(Collection, ABulkSaleListsEachChosenRarityInTurnFromTheTop) {
    for (const int card : {2, 5, 9, 13, 17, 21}) {
        give(card, 1);
    }
    player.with_account().preferences.set_int("T_Sell", 0);
    player.start_at("PlayerSell");
    read_tutorial("bulk-sale");
    // Rarity 2 is tapped before rarity 1, and the sale has to list them in that order.
    player.tap("Image_Rarity_2");
    player.tap("Image_Rarity_1");
    player.tap("btn_include");
    // A copy, because the sold units vanish from the client's inventory and their faces are needed
    // afterwards.
    const auto owned = cards().Dic_invenarPlayer;
    player.tap("btn_Recycle");
    player.tap("btn_yes");
    player.wait(0.5f);

    const auto sale = std::ranges::find(player.requests(), std::string("recycleUnits"), [](const auto& sent) {
        return sent.endpoint;
    });
    ASSERT_NE(sale, player.requests().end());
    const boost::json::value ids = boost::json::parse(sale->request.body.value());
    // The weakest first within a rarity, the later of two equals first.
    std::vector<std::tuple<int, int, int>> order;
    for (const boost::json::value& entry : ids.as_array()) {
        const int unit_id = static_cast<int>(entry.at("id").as_int64());
        const CardFace face = CardFace::of(owned.at(unit_id));
        // Rarity and id are negated so that one ascending order covers all three rules. With
        // rarity 2, health 50 and ids 7 and 9, the keys are (-2, 50, -7) and (-2, 50, -9), and
        // unit 9 comes first.
        order.emplace_back(-face.card().rarity, face.health, -face.unit_id);
    }
    ASSERT_GE(order.size(), 2u);
    // Both ends are checked, so that a sale of a single rarity, which would also be sorted, does
    // not pass.
    EXPECT_EQ(std::get<0>(order.front()), -2);
    EXPECT_EQ(std::get<0>(order.back()), -1);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

} // namespace
