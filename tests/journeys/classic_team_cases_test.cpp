#include <gtest/gtest.h>

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "support/build_info.h"
#include "support/files.h"
#include "support/text.h"
#include "tables/tables.h"

using namespace journey;

namespace {

const tables::Tables& content_tables() {
    static const tables::Tables all =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    return all;
}

/// The classic team screen of a new account, with a few spare cards.
class ClassicTeamCases : public ::testing::Test, protected Player {
protected:
    ClassicTeamCases() {
        with_account([this](server::Account& owner) {
            for (const int card : {15, 6, 31, 8, 21}) {
                spares.push_back(server::give_card(owner, content_tables(), card, 2).unit_id);
            }
        });
    }

    CardTile& tile(int slot) { return scripts().get<TeamEdit>().tile(slot); }
    Vec2 square(int slot) { return scripts().get<TeamEdit>().square(slot).bounds().centre(); }
    const std::vector<CardFace>& listed() { return scripts().get<TeamEdit_InventorySortHandler>().rows(); }
    const std::vector<CardFace>& tray() { return scripts().get<SellScrollerController>().rows(); }

    Object cell_of(int unit_id) {
        const int row = std::ranges::find(listed(), unit_id, &CardFace::unit_id) - listed().begin();
        RecyclingList& list = wait_for("PlayerScroller").get<RecyclingList>();
        list.jump_to(row, 0.5f);
        wait(0.3f);
        return list.cell_at(row);
    }

    void drop(int unit_id, Vec2 to) {
        const Vec2 from = cell_of(unit_id).bounds().centre();
        press(from);
        move(from + Vec2(0, 120));
        move(to);
        release();
    }

    /// The last request of an endpoint, with its brackets unescaped.
    std::string path_of(const std::string& endpoint) const {
        for (auto sent = requests().rbegin(); sent != requests().rend(); ++sent) {
            if (sent->endpoint == endpoint) {
                return support::replace_all(support::replace_all(sent->request.url, "%5B", "["), "%5D", "]");
            }
        }
        return {};
    }

    /// "/12/abc": the account's part of every path.
    std::string account_path() {
        return "/" + preferences.get_text("GameID") + "/" + preferences.get_text("ApiKey");
    }

    std::vector<int> spares;
};

// A drop goes by the short names of the two kinds as the language's figures table gives them: where it gives
// the knight and the bishop the same one, the two swap; the rook's still sends the knight back.
TEST_F(ClassicTeamCases, ADropGoesByTheShortKindNamesOfTheLanguage) {
    start_at("TeamEdit", [] {
        for (const char* kind : {"Knight", "Bishops"}) {
            tables::LocalizedText& name = user().content.figures_language.entries.at(kind).short_name;
            name.translations.fill("S");
        }
    });
    const int knight = tile(2).face().unit_id, bishop = tile(3).face().unit_id, rook = tile(1).face().unit_id;
    drag(tile(2).object(), square(1));
    EXPECT_FALSE(sees("Stats"));
    drag(tile(2).object(), square(3));
    tap("btn_swap");
    EXPECT_EQ(tile(2).face().unit_id, bishop);
    EXPECT_EQ(tile(3).face().unit_id, knight);
    EXPECT_EQ(tile(1).face().unit_id, rook);
}

// A row reads its card as the cards table writes it: a kind that is none of the six spellings is no kind, a
// fourth skill is counted but not shown, and the reach icons of the list and the tray take a capital first
// letter, whatever the table writes.
TEST_F(ClassicTeamCases, ARowReadsItsCardAsTheTableWritesIt) {
    const int unit = spares.front();
    start_at("TeamEdit", [] {
        tables::GameStart_Carddata_Info card = user().content.cards.at(15);
        card.type = "Bishop";
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : card.upgrades) {
            if (upgrade.level == 2) {
                ASSERT_FALSE(upgrade.skills.empty());
                upgrade.skills.resize(4, upgrade.skills.front());
                upgrade.skills[0].type = "bomb";
                upgrade.skills[0].direction = "rook";
            }
            upgrades.put(upgrade.level, upgrade);
        }
        card.upgrades = std::move(upgrades);
        user().content.cards.put(15, card);
    });
    tap("btn_skill_show");
    const auto row = std::ranges::find(listed(), unit, &CardFace::unit_id);
    ASSERT_NE(row, listed().end());
    EXPECT_EQ(row->kind, "");
    EXPECT_EQ(row->skills.size(), 4u);
    const auto icons = [](const Object& card) {
        const Object lines = card["pnl_skills"];
        return std::pair{lines["skill_1"]["img_direction"].get<Image>().picture.name(),
                         lines["skill_1"]["img_skill"].get<Image>().picture.name()};
    };
    const Object cell = cell_of(unit);
    EXPECT_EQ(icons(cell).first, "RookW");
    EXPECT_EQ(icons(cell).second, "Bomb");
    EXPECT_FALSE(cell["pnl_skills"].find("skill_4"));
    shot("row-of-a-table-written-otherwise");

    tap("TabPage_Sell");
    drop(unit, wait_for("Scroller_Sell").bounds().centre());
    ASSERT_EQ(tray().size(), 1u);
    EXPECT_EQ(icons(find_all("player_card").at(0)).first, "RookW");
}

// The purchase names the unit and waits for the confirmation to fade; the save sends the sixteen tiles, and
// the sale the tray in the order in which the cards went there, an empty tray too, after which the list shows
// every spare card again, whatever the filter said.
TEST_F(ClassicTeamCases, TheRequestsNameTheirUnitsInTheirOrder) {
    with_account([](server::Account& owner) { owner.runes = 5000; });
    start_at("TeamEdit");
    const int raised = spares.back();
    hold(cell_of(raised), 1.2f);
    tap("btn_aufwerten");
    tap("btn_buy");
    wait(0.3f);
    EXPECT_EQ(network.count("upgradeCard"), 0);
    wait(0.4f);
    EXPECT_TRUE(path_of("upgradeCard").ends_with(fmt::format("/upgradeCard{}/{}", account_path(), raised)))
        << path_of("upgradeCard");
    tap("CanvasUpgrade/btn_close");

    std::string deck;
    for (int slot = 1; slot <= TeamEdit::slot_count; ++slot) {
        deck += fmt::format("{}{}", slot == 1 ? "" : ",", tile(slot).face().unit_id);
    }
    tap("TabPage_Sell");
    const std::vector<int> sold{spares[2], spares[0], spares[3]};
    for (const int unit : sold) {
        drop(unit, wait_for("Scroller_Sell").bounds().centre());
    }
    tap("btn_sell");
    tap("btn_yes");
    wait_for("Tray_Empty");
    ASSERT_GE(requests().size(), 2u);
    EXPECT_EQ(requests()[requests().size() - 2].endpoint, "setDeckUnits");
    EXPECT_TRUE(
        path_of("setDeckUnits")
            .ends_with(fmt::format("/setDeckUnits{}/{}/[{}]", account_path(), user().Team_selected, deck)))
        << path_of("setDeckUnits");
    EXPECT_TRUE(
        path_of("recycleUnit")
            .ends_with(fmt::format("/recycleUnit{}/[{},{},{}]", account_path(), sold[0], sold[1], sold[2])))
        << path_of("recycleUnit");
    EXPECT_FALSE(path_of("recycleUnit").find(' ') != std::string::npos);

    tap("btn_filter");
    tap("btn_reset_filter");
    tap("Searching_King");
    tap("SearchingPanel/btn_close");
    const size_t kings = listed().size();
    tap("btn_sell");
    tap("btn_yes");
    wait(1);
    EXPECT_TRUE(path_of("recycleUnit").ends_with("/[]")) << path_of("recycleUnit");
    EXPECT_GT(listed().size(), kings);
    EXPECT_TRUE(std::ranges::count(listed(), spares[1], &CardFace::unit_id) == 1);
}

// A quick sell takes only the cards of its rarity that the filter shows, and the filter run after it leaves
// the tray's cards out; a refused sale shows why and keeps the tray, the list and the runes as they were.
TEST_F(ClassicTeamCases, AQuickSellTakesTheCardsOnShowAndARefusedSaleKeepsThem) {
    start_at("TeamEdit");
    const int epic_rook = spares[3], epic_bishop = spares[1];
    tap("TabPage_Sell");
    tap("btn_filter");
    tap("btn_reset_filter");
    tap("Searching_Rook");
    tap("SearchingPanel/btn_close");
    tap("Button_sell_epic");
    std::vector<int> sold;
    std::ranges::transform(tray(), std::back_inserter(sold), &CardFace::unit_id);
    EXPECT_TRUE(std::ranges::count(sold, epic_rook) == 1);
    EXPECT_TRUE(std::ranges::count(sold, epic_bishop) == 0);
    for (const CardFace& face : tray()) {
        EXPECT_EQ(face.kind, "Rook");
    }
    tap("btn_filter");
    tap("SearchingPanel/btn_close");
    for (const CardFace& face : listed()) {
        EXPECT_EQ(face.kind, "Rook");
        EXPECT_TRUE(std::ranges::count(sold, face.unit_id) == 0);
    }

    const int runes = user().Rune;
    const std::vector<CardFace> listed_before = listed();
    const std::string value = text_of("sellValue"), count = text_of("sellCount");
    network.refuse("recycleUnit");
    tap("btn_sell");
    tap("btn_yes");
    EXPECT_EQ(wait_for("Messagebox")["Text_info"].text(), tr(1080));
    tap("Messagebox/btn_ok");
    EXPECT_EQ(tray().size(), sold.size());
    EXPECT_EQ(text_of("sellValue"), value);
    EXPECT_EQ(text_of("sellCount"), count);
    EXPECT_EQ(listed().size(), listed_before.size());
    EXPECT_EQ(user().Rune, runes);
    EXPECT_EQ(text_of("Upgrade_Currenzy_text"), std::to_string(runes));
}

// Where a levels row names two sales, a tile of the deck sells for the first, as the screen writes it when it
// opens; a row of the list, as the list is built, for the last.
TEST_F(ClassicTeamCases, ATileSellsForTheFirstSaleOfItsRowAndARowForTheLast) {
    int rook = 0;
    with_account([&rook](server::Account& owner) {
        rook = server::give_card(owner, content_tables(), 31, 2).unit_id;
        owner.deck(1).units[0] = rook;
    });
    start_at("TeamEdit", [] {
        std::string text = *support::read_file(support::content_folder() / "tables" / "levels.xml");
        const std::string row = "<rarity>1</rarity><level>2</level><cost>30</cost><sale>20</sale>";
        const std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, row.size(),
                     "<rarity>1</rarity><level>2</level><cost>30</cost><sale>7</sale><sale>20</sale>");
        const tables::Document table("levels", text);
        user().content.levels = tables::read_card_levels(table.root());
    });
    ASSERT_EQ(tile(1).face().unit_id, rook);
    EXPECT_EQ(tile(1).object()["pnl_player_sell"].text(), "7");
    const auto row = std::ranges::find(listed(), spares[2], &CardFace::unit_id);
    ASSERT_NE(row, listed().end());
    EXPECT_EQ(row->sale, 20);
}

} // namespace
