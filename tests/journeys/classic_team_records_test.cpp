#include <gtest/gtest.h>

#include <set>

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "support/build_info.h"
#include "tables/tables.h"

using namespace journey;

namespace {

// Cards of the content.
constexpr int common_rook = 31, rare_knight = 15, rare_queen = 21, epic_bishop = 6, epic_rook = 8,
              other_rare_queen = 9;

const tables::Tables& content_tables() {
    static const tables::Tables all =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    return all;
}

/// The classic team screen with deck tiles of three rarities, at levels chosen by the test, and the tiles and
/// prices as the records and tables that the server hands over give them.
class ClassicTeamRecords : public ::testing::Test, protected Player {
protected:
    /// Slot 1 a common rook, slot 2 a rare knight in its second tier, slot 4 a rare queen, slot 6 an epic
    /// bishop in its third tier and slot 8 an epic rook in its second; a second rare queen is spare.
    void give_deck(int rook_level, int queen_level) {
        with_account([this, rook_level, queen_level](server::Account& owner) {
            const tables::Tables& all = content_tables();
            owner.deck(1).units[0] = server::give_card(owner, all, common_rook, rook_level).unit_id;
            owner.deck(1).units[1] = server::give_card(owner, all, rare_knight, 6).unit_id;
            owner.deck(1).units[3] = server::give_card(owner, all, rare_queen, queen_level).unit_id;
            owner.deck(1).units[5] = server::give_card(owner, all, epic_bishop, 11).unit_id;
            owner.deck(1).units[7] = server::give_card(owner, all, epic_rook, 7).unit_id;
            owner.active_deck = 1;
            spare_queen = server::give_card(owner, all, other_rare_queen, 2).unit_id;
        });
    }

    CardTile& tile(int slot) { return scripts().get<TeamEdit>().tile(slot); }
    std::string frame_of(const Object& card) {
        return card["pnl_player_img_card"].get<Image>().picture.name();
    }
    Color tint_of(const Object& card) { return card["pnl_player_img_card"].get<Image>().color; }
    const std::vector<CardFace>& listed() { return scripts().get<TeamEdit_InventorySortHandler>().rows(); }

    Object cell_of(int unit_id) {
        const int row = std::ranges::find(listed(), unit_id, &CardFace::unit_id) - listed().begin();
        RecyclingList& list = wait_for("PlayerScroller").get<RecyclingList>();
        list.jump_to(row, 0.5f);
        wait(0.3f);
        return list.cell_at(row);
    }

    /// Pulls a unit out of the list and lets it go over a deck slot.
    void drop_on_slot(int unit_id, int slot) {
        const Vec2 from = cell_of(unit_id).bounds().centre();
        press(from);
        move(from + Vec2(0, 120));
        move(scripts().get<TeamEdit>().square(slot).bounds().centre());
        release();
    }

    /// Writes a card's level with a zero before each of its values ("036"), as a table may.
    static void write_with_zeros(int card_id, int level) {
        tables::GameStart_Carddata_Info card = user().content.cards.at(card_id);
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : card.upgrades) {
            if (upgrade.level == level) {
                upgrade.attack_text = zero(upgrade.attack);
                upgrade.health_text = zero(upgrade.health);
                upgrade.energy_text = zero(upgrade.energy);
                for (tables::GameStart_Carddata_Skill& skill : upgrade.skills) {
                    skill.attack_text = zero(skill.attack);
                    skill.ecost_text = zero(skill.ecost);
                }
                for (tables::GameStart_Carddata_Passiv& passive : upgrade.passiv) {
                    passive.value_text = zero(passive.value);
                }
            }
            upgrades.put(upgrade.level, upgrade);
        }
        card.upgrades = std::move(upgrades);
        user().content.cards.put(card_id, card);
    }
    static std::string zero(int value) { return "0" + std::to_string(value); }

    int spare_queen = 0;
};

TEST_F(ClassicTeamRecords, DeckTilesWearTheRarityOfTheirRecordsAndTheRowsThatSwapsMakeKeepIt) {
    give_deck(2, 7);
    // The record of the queen's slot names a rarity of its own, which its tile and then its row wear.
    start_at("TeamEdit", [] { user().Teams[0].Team[4].rarity = 3; });
    struct Case {
        int slot;
        const char* frame;
        int rarity;
    };
    for (const Case& expected : {Case{1, "playercard_teamedit", 1}, Case{2, "playercard_teamedit_1", 2},
                                 Case{4, "playercard_teamedit_1", 3}, Case{6, "playercard_teamedit_2", 3},
                                 Case{8, "playercard_teamedit_1", 3}}) {
        SCOPED_TRACE(expected.slot);
        EXPECT_EQ(frame_of(tile(expected.slot).object()), expected.frame);
        EXPECT_EQ(tint_of(tile(expected.slot).object()), rarity_color(expected.rarity));
    }
    shot("rarities");

    const int old_queen = tile(4).face().unit_id;
    drop_on_slot(spare_queen, 4);
    tap("btn_swap");
    EXPECT_EQ(tile(4).face().unit_id, spare_queen);
    EXPECT_EQ(tint_of(tile(4).object()), rarity_color(2));
    const Object row = cell_of(old_queen);
    EXPECT_EQ(row.get<CardTile>().face().unit_rarity, 3);
    EXPECT_EQ(frame_of(row), "playercard_teamedit_1");
    EXPECT_EQ(tint_of(row), rarity_color(3));
    shot("rarities-swapped");

    // Two tiles of a kind swap their rarities with their units.
    drag(tile(1).object(), scripts().get<TeamEdit>().square(8).bounds().centre());
    tap("btn_swap");
    EXPECT_EQ(frame_of(tile(1).object()), "playercard_teamedit_1");
    EXPECT_EQ(tint_of(tile(1).object()), rarity_color(3));
    EXPECT_EQ(tint_of(tile(8).object()), rarity_color(1));
}

TEST_F(ClassicTeamRecords, ATileWhoseLevelTheTableWritesOtherwiseShowsNoneAndComparesAtLevelZero) {
    give_deck(2, 3);
    start_at("TeamEdit", [] {
        // The queen's level 3 written "03".
        tables::GameStart_Carddata_Info queen = user().content.cards.at(rare_queen);
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : queen.upgrades) {
            upgrade.plain_level = upgrade.level != 3;
            upgrades.put(upgrade.level, upgrade);
        }
        queen.upgrades = std::move(upgrades);
        user().content.cards.put(rare_queen, queen);
    });
    const auto blank = [](const Object& card) {
        for (const char* text : {"txt_player_att", "txt_player_life", "txt_player_eng", "txt_player_lvl"}) {
            EXPECT_EQ(card[text].text(), "") << text;
        }
    };
    blank(tile(4).object());
    EXPECT_EQ(tint_of(tile(4).object()), rarity_color(2)) << "the frame still follows the record";

    const int old_queen = tile(4).face().unit_id;
    drop_on_slot(spare_queen, 4);
    EXPECT_EQ(text_of("Panel_LEFT/txt_level"), tr(1020) + " 2");
    EXPECT_EQ(text_of("Panel_RIGHT/txt_level"), tr(1020) + " 0");
    shot("level-written-otherwise-compared");
    tap("btn_swap");
    EXPECT_EQ(tile(4).object()["txt_player_lvl"].text(), "2");
    // The blanks go with the unit into its row.
    blank(cell_of(old_queen));
}

TEST_F(ClassicTeamRecords, TheButtonReadsTheLevelRowsCostAtATierEndAndTheServerDecides) {
    // A common rook at the end of its first tier and a rare queen at the end of hers.
    give_deck(3, 4);
    with_account([](server::Account& owner) { owner.runes = 1000; });
    start_at("TeamEdit", [] {
        // Levels tables that price the ends of tiers, and the top, as the server or the packer may hand them.
        tables::CardLevels& levels = user().content.levels;
        for (const auto& [rarity, level, cost] : {std::tuple{1, 3, 50}, {2, 4, 150}}) {
            tables::GameStart_Carddata_SaleInfo row = levels.at(rarity, level);
            row.cost = cost;
            row.priced = true;
            row.cost_text = std::to_string(cost);
            levels.dic_sale[rarity].dic_lvlsale.put(level, row);
        }
    });
    const server::Account before = account();
    struct Case {
        int slot;
        const char* price;
    };
    for (const Case& offered : {Case{1, "50"}, Case{4, "150"}}) {
        SCOPED_TRACE(offered.slot);
        const CardFace own = tile(offered.slot).face();
        const int unit_id = own.unit_id;
        hold(tile(offered.slot).object(), 1.2f);
        EXPECT_EQ(text_of("btn_aufwerten/Text"), offered.price);
        EXPECT_FALSE(sees("Needs_Fusion")) << "a price is offered";
        shot(fmt::format("tier-end-{}-details", offered.slot));
        tap("btn_aufwerten");
        EXPECT_EQ(text_of("txt_price"), offered.price);
        EXPECT_EQ(text_of("txt_to"), std::to_string(1000 - std::stoi(offered.price)));
        shot(fmt::format("tier-end-{}", offered.slot));
        tap("btn_buy");
        // The server refuses a level that runes cannot buy, and says why.
        EXPECT_EQ(text_of("Messagebox/Text_info"), tr(3200));
        EXPECT_EQ(requests().back().endpoint, "upgradeCard");
        EXPECT_TRUE(requests().back().request.url.ends_with("/" + std::to_string(unit_id)));
        shot(fmt::format("tier-end-{}-refused", offered.slot));
        tap("Messagebox/btn_ok");
        EXPECT_FALSE(sees("Upgrade_From_To"));
        EXPECT_FALSE(sees("Upgrade")) << "the text part stays closed";
        EXPECT_EQ(tile(offered.slot).face().level, own.level);
        tap("CanvasUpgrade/btn_close");
    }
    EXPECT_EQ(account().runes, 1000);
    EXPECT_EQ(account().units, before.units);
}

TEST_F(ClassicTeamRecords, OnlyALevelRowWithoutACostReadsMax) {
    // The epic rook's level 7 is priced by the content; its top level has no row with a cost.
    give_deck(9, 5);
    start_at("TeamEdit", [] {
        tables::CardLevels& levels = user().content.levels;
        tables::GameStart_Carddata_SaleInfo row = levels.at(2, 5);
        row.cost = 0;
        row.priced = true;
        row.cost_text = "0";
        levels.dic_sale[2].dic_lvlsale.put(5, row);
        tables::GameStart_Carddata_SaleInfo knights = levels.at(2, 6);
        ASSERT_TRUE(knights.priced);
        knights.plainly_written = false;
        levels.dic_sale[2].dic_lvlsale.put(6, knights);
        // So is the level of the spare queen, which then sells for nothing.
        tables::GameStart_Carddata_SaleInfo spares = levels.at(2, 2);
        ASSERT_GT(spares.sale, 0);
        spares.plainly_written = false;
        levels.dic_sale[2].dic_lvlsale.put(2, spares);
    });
    struct Case {
        int slot;
        std::string price;
        bool offered;
    };
    // The knight's level row writes her level otherwise ("06"), so this screen finds none.
    for (const Case& expected : {Case{1, "MAX", false}, Case{2, "MAX", false}, Case{4, "0", true},
                                 Case{8, std::to_string(user().content.levels.at(3, 7).cost), true}}) {
        SCOPED_TRACE(expected.slot);
        hold(tile(expected.slot).object(), 1.2f);
        EXPECT_EQ(text_of("btn_aufwerten/Text"), expected.price);
        tap("btn_aufwerten");
        EXPECT_EQ(sees("Upgrade_From_To"), expected.offered);
        if (expected.offered) {
            tap("Upgrade_From_To/btn_cancel");
        }
        tap("CanvasUpgrade/btn_close");
    }
    tap("TabPage_Sell");
    drop_on_slot(spare_queen, 13);
    ASSERT_EQ(scripts().get<SellScrollerController>().rows().size(), 1u);
    EXPECT_EQ(text_of("sellValue"), "+0");
    EXPECT_EQ(text_of("player_sale"), "+0");
}

TEST_F(ClassicTeamRecords, ValuesShowAsTheTableWritesThemWhereTheScreenReadsTheTable) {
    give_deck(2, 7);
    with_account([](server::Account& owner) { owner.runes = 1000; });
    start_at("TeamEdit", [] {
        write_with_zeros(rare_queen, 7);
        tables::CardLevels& levels = user().content.levels;
        tables::GameStart_Carddata_SaleInfo row = levels.at(2, 7);
        ASSERT_TRUE(row.priced);
        row.cost_text = zero(row.cost);
        levels.dic_sale[2].dic_lvlsale.put(7, row);
        // The rare level 3 sells as "060"; the row of level 4 names no sale.
        tables::GameStart_Carddata_SaleInfo three = levels.at(2, 3);
        three.sale_text = zero(three.sale);
        levels.dic_sale[2].dic_lvlsale.put(3, three);
        tables::GameStart_Carddata_SaleInfo four = levels.at(2, 4);
        four.sale = 0;
        four.sale_text.clear();
        levels.dic_sale[2].dic_lvlsale.put(4, four);
    });
    const tables::GameStart_Carddata_SaleInfo& price = content().levels.at(2, 7);
    const tables::GameStart_Carddata_Upgrade& seven = content().cards.at(rare_queen).upgrades.at(7);
    const tables::GameStart_Carddata_Skill& bomb = seven.skills.at(0);
    const tables::GameStart_Carddata_Passiv& cheer = seven.passiv.at(0);
    const std::string plain_attack = std::to_string(seven.attack);
    struct Case {
        std::string where, shown;
    };
    const auto expect = [this](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(text_of(c.where), c.shown) << c.where;
        }
    };
    // The tile and the details read the table, and show its texts.
    const Object queen = tile(4).object();
    for (const auto& [text, shown] : {std::pair{"txt_player_att", zero(seven.attack)},
                                      {"txt_player_life", zero(seven.health)},
                                      {"txt_player_eng", zero(seven.energy)},
                                      {"txt_player_lvl", std::string("7")}}) {
        EXPECT_EQ(queen[text].text(), shown) << text;
    }
    EXPECT_EQ(queen["pnl_skills"]["skill_1"]["txt_val"].text(), zero(bomb.attack));
    EXPECT_EQ(queen["pnl_skills"]["skill_1"]["txt_eng"].text(), zero(bomb.ecost));
    EXPECT_EQ(queen["pnl_skills"]["passiv"]["txt_val"].text(), zero(cheer.value));
    hold(queen, 1.2f);
    const std::string bomb_name = get_skillname_from_xml_for_skill(bomb.type) + ": ";
    const std::string cheer_name = get_skillname_from_xml_for_skill(cheer.type) + ": ";
    expect({{"Upgrade_Card/Attack/Text_Value", zero(seven.attack)},
            {"Upgrade_Card/Health/Text_Value", zero(seven.health)},
            {"Upgrade_Card/Energy/Text_Value", zero(seven.energy)},
            {"Upgrade/pnl_Player_ATT_1_Info/Name", bomb_name + zero(bomb.attack)},
            {"Upgrade/pnl_Player_ATT_1_Info/Energy", "-" + zero(bomb.ecost)},
            {"Upgrade/pnl_Player_PASSIV_Info/Name", cheer_name + zero(cheer.value)},
            {"btn_aufwerten/Text", zero(price.cost)}});
    shot("written-details");
    // Browsing and the confirmation take the values as numbers, the skills as the table writes them.
    tap("btn_right");
    tap("btn_left");
    expect({{"Upgrade_Card/Attack/Text_Value", plain_attack},
            {"Upgrade/pnl_Player_ATT_1_Info/Name", bomb_name + zero(bomb.attack)}});
    tap("btn_aufwerten");
    expect({{"Upgrade_From/Attack/Text_Value", plain_attack},
            {"Upgrade_From/pnl_skills/skill_1/txt_val", zero(bomb.attack)},
            {"txt_price", zero(price.cost)},
            {"txt_to", std::to_string(user().Rune - price.cost)}});
    tap("Upgrade_From_To/btn_cancel");
    tap("CanvasUpgrade/btn_close");

    // The comparison reads the table; the row that the swap makes carries numbers, but for the passive.
    const int old_queen = tile(4).face().unit_id;
    drop_on_slot(spare_queen, 4);
    expect({{"Panel_RIGHT/Attack/Text_Value", zero(seven.attack)}});
    tap("btn_swap");
    const Object row = cell_of(old_queen);
    EXPECT_EQ(row["txt_player_att"].text(), plain_attack);
    EXPECT_EQ(row["pnl_skills"]["skill_1"]["txt_val"].text(), std::to_string(bomb.attack));
    EXPECT_EQ(row["pnl_skills"]["passiv"]["txt_val"].text(), zero(cheer.value));

    // A purchase writes the new level's sale on the tile as the table writes it; a level whose row names no
    // sale leaves it. The row that the tile then makes sells for its number.
    const int sale = content().levels.at(2, 3).sale;
    ASSERT_EQ(tile(4).face().unit_id, spare_queen);
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        hold(tile(4).object(), 1.2f);
        tap("btn_aufwerten");
        tap("btn_buy");
        wait_until("the purchase", [&] { return tile(4).face().level == level; });
        EXPECT_EQ(tile(4).face().shown_sale(), zero(sale));
        tap("CanvasUpgrade/btn_close");
    }
    drop_on_slot(old_queen, 4);
    tap("btn_swap");
    tap("TabPage_Sell");
    drop_on_slot(spare_queen, 13);
    const auto& tray = scripts().get<SellScrollerController>().rows();
    ASSERT_EQ(tray.size(), 1u);
    EXPECT_EQ(tray[0].level, 4);
    EXPECT_EQ(text_of("player_sale"), "+" + std::to_string(sale));
    EXPECT_EQ(text_of("sellValue"), "+" + std::to_string(sale));
}

TEST_F(ClassicTeamRecords, RowsCarryTheRarityOfTheirTileOrCardIntoTheTrayAndBack) {
    give_deck(2, 7);
    start_at("TeamEdit", [this] {
        user().Teams[0].Team[4].rarity = 3;
        // The spare queen's own record names a rarity that her card does not have; the list goes by the card.
        for (protocol::PlayerObj& unit : user().Player_inventory) {
            if (unit.unit_id == spare_queen) {
                unit.rarity = 4;
            }
        }
        cards().registrate_playerinventory(user().Player_inventory);
    });
    EXPECT_EQ(tint_of(cell_of(spare_queen)), rarity_color(2));
    const int old_queen = tile(4).face().unit_id;
    drop_on_slot(spare_queen, 4);
    tap("btn_swap");
    tap("TabPage_Sell");
    const auto& tray = scripts().get<SellScrollerController>().rows();
    const auto in_tray = [&] { return std::ranges::count(tray, old_queen, &CardFace::unit_id) == 1; };
    tap("Button_sell_rare");
    EXPECT_FALSE(in_tray()) << "she is an epic now";
    tap("Button_sell_none");
    tap("Button_sell_epic");
    ASSERT_TRUE(in_tray());
    const std::string sale = "+" + std::to_string(user().content.levels.at(3, 7).sale);
    ASSERT_NE(sale, "+" + std::to_string(user().content.levels.at(2, 7).sale));
    int runes = 0;
    for (const CardFace& face : tray) {
        runes += user().content.levels.at(face.unit_rarity, face.level).sale;
    }
    EXPECT_EQ(text_of("sellValue"), "+" + std::to_string(runes));
    const int place = std::ranges::find(tray, old_queen, &CardFace::unit_id) - tray.begin();
    RecyclingList& cells = wait_for("SellScroller").get<RecyclingList>();
    cells.jump_to(place, 0.5f);
    wait(0.3f);
    const Object cell = cells.cell_at(place);
    EXPECT_EQ(cell["player_sale"].text(), sale);
    shot("epic-queen-in-the-tray");
    tap(cell["btn_sellback"]);
    // Back in the list she is still the epic that her tile made her.
    EXPECT_FALSE(in_tray());
    EXPECT_EQ(std::ranges::find(listed(), old_queen, &CardFace::unit_id)->unit_rarity, 3);
}

// Going up a level the details look the reach icons up with a capital first letter; opening and going down
// take the name as the table writes it, which the icons need not bear.
TEST_F(ClassicTeamRecords, OnlyGoingUpALevelCapitalisesTheReachIcons) {
    give_deck(2, 7);
    start_at("TeamEdit", [this] {
        std::set<std::string> misses;
        tables::GameStart_Carddata_Info card = user().content.cards.at(rare_queen);
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : card.upgrades) {
            for (tables::GameStart_Carddata_Skill& skill : upgrade.skills) {
                skill.direction[0] = static_cast<char>(std::tolower(skill.direction[0]));
                misses.insert(skill.direction + "W");
            }
            upgrades.put(upgrade.level, upgrade);
        }
        card.upgrades = std::move(upgrades);
        user().content.cards.put(rare_queen, card);
        for (const std::string& miss : misses) {
            expect_error(fmt::format("no asset \"{}\"", miss));
        }
    });
    const std::string reach = content().cards.at(rare_queen).upgrades.at(8).skills.at(0).direction + "W";
    const auto icon = [this] {
        return find("pnl_Player_ATT_1_Info")["EffectDirection"].get<Image>().picture.name();
    };
    hold(tile(4).object(), 1.2f);
    EXPECT_EQ(icon(), "");
    tap("btn_right");
    EXPECT_EQ(icon(), support::FirstLetterToUpper(reach));
    shot("reach-icons-going-up");
    tap("btn_left");
    EXPECT_EQ(icon(), "");
}

TEST_F(ClassicTeamRecords, TheDetailsShowTheUnitAsItsTileShowsIt) {
    give_deck(2, 7);
    with_account([](server::Account& owner) { owner.runes = 5000; });
    int knight = 0;
    start_at("TeamEdit", [&] {
        // The queen's record names another level than the inventory, and the knight's a unit that the
        // inventory does not list.
        user().Teams[0].Team[4].card_lvl = 5;
        user().Teams[0].Team[4].rarity = 3;
        knight = user().Teams[0].Team[2].unit_id;
        std::erase_if(user().Player_inventory,
                      [&](const protocol::PlayerObj& unit) { return unit.unit_id == knight; });
        cards().registrate_playerinventory(user().Player_inventory);
    });
    struct Case {
        int slot, level;
    };
    for (const Case& shown : {Case{4, 5}, Case{2, 6}}) {
        SCOPED_TRACE(shown.slot);
        hold(tile(shown.slot).object(), 1.2f);
        EXPECT_EQ(text_of("Upgrade/txt_level"), fmt::format("Stufe: {}", shown.level));
        EXPECT_EQ(text_of("Upgrade_Card/txt_level"), fmt::format("{} {}", tr(1020), shown.level));
        EXPECT_EQ(text_of("btn_aufwerten/Text"),
                  std::to_string(user().content.levels.at(2, shown.level).cost));
        tap("CanvasUpgrade/btn_close");
    }
    // A purchase raises the tile to the level after the one that it showed.
    hold(tile(4).object(), 1.2f);
    tap("btn_aufwerten");
    tap("btn_buy");
    wait_until("the purchase", [&] { return tile(4).face().level == 6; });
    EXPECT_EQ(text_of("Upgrade/txt_level"), "Stufe: 6");
    EXPECT_EQ(tile(4).object()["txt_player_lvl"].text(), "6");
    tap("CanvasUpgrade/btn_close");
    // The purchase priced her sale by her card's rarity; her tile's rarity stays hers, and both go with her.
    const int old_queen = tile(4).face().unit_id;
    drop_on_slot(spare_queen, 4);
    tap("btn_swap");
    tap("TabPage_Sell");
    tap("Button_sell_epic");
    const auto& tray = scripts().get<SellScrollerController>().rows();
    const auto sold = std::ranges::find(tray, old_queen, &CardFace::unit_id);
    ASSERT_NE(sold, tray.end());
    EXPECT_EQ(sold->sale, user().content.levels.at(2, 6).sale);
    EXPECT_NE(sold->sale, user().content.levels.at(3, 6).sale);
}

} // namespace
