#include <gtest/gtest.h>

#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "support/build_info.h"
#include "support/files.h"

using namespace journey;

namespace {

// A common card: its fusions lead from level 3 to 4, in 5 minutes, and from 6 to 7, in 20.
constexpr int common_pawn = 13;

/// The fusion plan with two pairs of one common card, at the ends of its first and second tiers, and tables
/// that write some of their rows otherwise than the game's own.
class FusionTables : public ::testing::Test, protected Player {
protected:
    int give(int level) {
        int unit_id = 0;
        with_account().server.run_as(credentials.user_id, [&](server::Call& call) {
            unit_id = server::give_card(call.account(), call.tables, common_pawn, level).unit_id;
        });
        return unit_id;
    }

    /// The levels table as the bundle brings it, with `row` written as `written`.
    static void write_levels(const std::string& row, const std::string& written) {
        std::string text = *support::read_file(support::content_folder() / "tables" / "levels.xml");
        const std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        text.replace(at, row.size(), written);
        const tables::Document table("levels", text);
        user().content.levels = tables::read_card_levels(table.root());
    }

    /// The cards table with the card's level written otherwise ("03").
    static void write_level_otherwise(int level) {
        tables::GameStart_Carddata_Info card = user().content.cards.at(common_pawn);
        tables::Table<tables::GameStart_Carddata_Upgrade> upgrades;
        for (tables::GameStart_Carddata_Upgrade upgrade : card.upgrades) {
            upgrade.plain_level = upgrade.level != level;
            upgrades.put(upgrade.level, upgrade);
        }
        card.upgrades = std::move(upgrades);
        user().content.cards.put(common_pawn, card);
    }

    std::vector<Object> tiles() const {
        std::vector<Object> cells;
        while (const Object cell =
                   find("scroller").get<RecyclingList>().cell_at(static_cast<int>(cells.size()))) {
            cells.push_back(cell);
        }
        return cells;
    }

    Object tile_of(int unit_id) const {
        for (const Object& tile : tiles()) {
            if (tile.get<CardTile>().face().unit_id == unit_id) {
                return tile;
            }
        }
        ADD_FAILURE() << "unit " << unit_id << " is not listed";
        return tiles().front();
    }

    void drag_to_place(int unit_id, int place) {
        wait(0.4f);
        press(tile_of(unit_id).bounds().centre());
        move(tile_of(unit_id).bounds().centre() + Vec2(0, 150));
        move(find(fmt::format("fusion_player{}", place)).bounds().centre());
        release();
    }

    std::string time_shown() { return text_of("CanvasFusionPlan/time"); }

    const int low[2] = {give(3), give(3)};
    const int high[2] = {give(6), give(6)};
};

TEST_F(FusionTables, ThePlanTimesOnlyAPairWhoseNextLevelsRowIsWrittenPlainly) {
    struct Case {
        const char* why;
        std::string written;
    };
    const std::string row =
        "<entry><rarity>1</rarity><level>4</level><cost>75</cost><sale>60</sale>"
        "<prestige_lvl>1</prestige_lvl><prestige_time>5</prestige_time></entry>";
    for (const Case& table :
         {Case{"a level written otherwise",
               "<entry><rarity>1</rarity><level>04</level><prestige_time>5</prestige_time></entry>"},
          Case{"a rarity written otherwise",
               "<entry><rarity>01</rarity><level>4</level><prestige_time>5</prestige_time></entry>"},
          Case{"a row without a time", "<entry><rarity>1</rarity><level>4</level><cost>75</cost></entry>"},
          Case{"no row", ""}}) {
        SCOPED_TRACE(table.why);
        start_at("Fusion", [&] { write_levels(row, table.written); });
        tap("btn_plan_1");
        drag_to_place(high[0], 1);
        drag_to_place(high[1], 2);
        EXPECT_EQ(time_shown(), "00:20:00");
        // After two picks every copy of the card is offered; one at the other fusion point keeps the time.
        drag_to_place(low[0], 1);
        EXPECT_EQ(time_shown(), "00:20:00");
        tap("btn_reset");
        drag_to_place(low[0], 1);
        drag_to_place(low[1], 2);
        EXPECT_EQ(time_shown(), "") << "an opening leaves no time";
    }
    shot("untimed");
    // The server decides all the same.
    tap("btn_start");
    wait_for("fusion_1_running");
    EXPECT_EQ(requests().back().endpoint, "startFusion");
}

TEST_F(FusionTables, ACardWhoseLevelTheTableWritesOtherwiseIsListedWithoutValues) {
    // A unit that the server hands over with another rarity than its card's.
    with_account([this](server::Account& owner) {
        std::ranges::find(owner.units, high[1], &server::Unit::unit_id)->rarity = 5;
    });
    start_at("Fusion", [] { write_level_otherwise(3); });
    tap("btn_plan_2");
    wait(0.4f);
    for (const int unit_id : low) {
        const Object tile = tile_of(unit_id);
        for (const char* text : {"txt_player_att", "txt_player_life", "txt_player_eng"}) {
            EXPECT_EQ(tile[text].text(), "0") << text;
        }
        EXPECT_EQ(tile["txt_player_lvl"].text(), "3");
    }
    const CardFace six = CardFace::of(common_pawn, 6);
    EXPECT_EQ(tile_of(high[0])["txt_player_att"].text(), std::to_string(six.attack));
    // The list frames a card by its card's rarity, in the tier of its level.
    const Object frame = tile_of(high[1])["pnl_player_img_card"];
    EXPECT_EQ(frame.get<Image>().picture.name(), "playercard_teamedit_1");
    EXPECT_EQ(frame.get<Image>().color, rarity_color(1));
    shot("level-written-otherwise");
    // The plan takes the card as the list shows it, and times the pair by its levels row all the same.
    drag_to_place(low[0], 1);
    drag_to_place(low[1], 2);
    EXPECT_EQ(find("pnl_player1")["txt_player_life"].text(), "0");
    EXPECT_EQ(time_shown(), "00:05:00");
    shot("level-written-otherwise-pair");
}

} // namespace
