#include "journeys/harness/bundles.h"
#include "journeys/shop_steps.h"
#include "journeys/team_editing.h"

using namespace journey;

namespace {

// A pawn and a rook that no first deck holds, whose types the tables below spell otherwise.
constexpr int pawn_card = 2, rook_card = 7;

/// Our cards table, with the type of `card` written as `type`.
std::string with_type(std::string table, int card, const std::string& type) {
    const std::size_t unit = table.find("<id>" + std::to_string(card) + "</id>");
    const std::size_t at = table.find("<type>", unit);
    const std::size_t end = table.find("</type>", at);
    EXPECT_NE(unit, std::string::npos);
    table.replace(at, end - at, "<type>" + type);
    return table;
}

// A served cards table may spell kinds in small letters. The board compares the text of a card's kind with
// that of the card on a filled slot and with the kind that an empty slot stands for, letter for letter: a
// "pawns" card swaps with another "pawns" card only, and neither an empty pawn slot nor a "rook" takes it.
TEST_F(TeamEditing, TheBoardComparesKindsAsTheServedTableWritesThem) {
    static const tables::Tables own =
        tables::load_tables(tables::folder_source(support::content_folder() / "tables"));
    with_account([](server::Account& owner) {
        owner.deck(1).units[0] = server::give_card(owner, own, rook_card).unit_id;
        owner.deck(1).units[8] = server::give_card(owner, own, pawn_card).unit_id;
        owner.deck(1).units[9] = 0;
        owner.deck(1).units[11] = server::give_card(owner, own, pawn_card).unit_id;
    });
    serve_table(*this, "cards",
                with_type(with_type(own_table("cards"), pawn_card, "pawns"), rook_card, "rook"));
    start_at("TeamEditor");
    ASSERT_EQ(panel(9).get<CardTile>().face().kind, "pawns");
    const auto before = account().deck(1).units;
    const size_t sent = requests().size();
    struct Case {
        int slot;
        bool taken;
    };
    // The empty pawn slot, a "Pawns" card, the "rook" and the other "pawns" card.
    for (const Case& drop : {Case{10, false}, Case{11, false}, Case{1, false}, Case{12, true}}) {
        SCOPED_TRACE(drop.slot);
        drag(panel(9), slot(drop.slot).bounds().centre());
        EXPECT_EQ(sees("SwitchPanel"), drop.taken);
        if (drop.taken) {
            EXPECT_EQ(text_of("Panel_RIGHT/txt_Name"), own.cards.at(pawn_card).name);
            tap("btn_cancel");
        }
    }
    EXPECT_EQ(requests().size(), sent);
    EXPECT_EQ(account().deck(1).units, before);
    EXPECT_EQ(unit_at(9), before[8]);
    EXPECT_EQ(unit_at(10), 0);
}

// A served arena table may name a rank twice, and give a stage no more than its rank and planet: the planet
// list shows every stage in table order.
TEST(ServedTables, TheArenaListsEveryStageOfAServedTableInItsOrder) {
    Player player;
    player.with_account();
    std::string arena = own_table("arena");
    const std::string second = "<lvl>2</lvl><world>Pulvo</world></stage>";
    const std::size_t at = arena.find(second);
    ASSERT_NE(at, std::string::npos);
    arena.insert(at + second.size(),
                 "<stage><lvl>1</lvl><world>Twice</world></stage><stage><lvl>3</lvl></stage>");
    serve_table(player, "arena", arena);
    player.start_at("Arena");
    player.tap("btn_planets");
    const RecyclingList& list = player.wait_for("planets").get<RecyclingList>();
    int stages = 0;
    for (std::size_t next = 0; (next = arena.find("<stage", next)) != std::string::npos; ++next) {
        ++stages;
    }
    EXPECT_EQ(list.count(), stages);
    std::vector<std::string> names;
    for (int row = 0; row < 3; ++row) {
        names.push_back(list.cell_at(row)["planetname"].text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Verdela", "Pulvo", "Twice"}));
}

// A served table of task missions need give a unit no more than its id and titles: the task list titles each
// task from it.
TEST(ServedTables, TheTaskListTakesItsTitlesFromAServedTableOfNoMore) {
    Player player;
    player.with_account();
    std::string missions = own_table("missions");
    for (std::size_t at; (at = missions.find(" deed=\"")) != std::string::npos;) {
        missions.erase(at, missions.find('"', at + 7) + 1 - at);
    }
    for (std::size_t at; (at = missions.find("page=\"daily\"")) != std::string::npos;) {
        missions.replace(at, 12, "page=\"weekly\"");
    }
    serve_table(player, "missions", missions);
    player.start_at("TaskMissions");
    const RecyclingList& list = player.wait_for("tasks").get<RecyclingList>();
    ASSERT_GT(list.count(), 0);
    EXPECT_EQ(content().missions.at(1).deed, "");
    for (int row = 0; const Object cell = list.cell_at(row); ++row) {
        EXPECT_FALSE(cell["taskTitel"].text().empty()) << row;
    }
}

} // namespace

// A served shop may price a pack in a currency that the game does not hold: the pack is listed with that
// currency's icon, and its confirmation leaves the balance as the offer before it left it.
TEST(ServedTables, APackInAnotherCurrencyLeavesTheBalanceOfTheOfferBefore) {
    Player player;
    shop::with_money(player, 1000, 400);
    std::string table = own_table("shop");
    const std::string hero = "cost=\"50\" cost_type=\"gem\"";
    const std::size_t at = table.find(hero);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, hero.size(), "cost=\"5\" cost_type=\"fragment\"");
    serve_table(player, "shop", table);
    player.start_at("Laden");
    player.tap(shop::offer(player, shop::royal_pack)["btn_buy"]);
    EXPECT_EQ(player.text_of("VAL_BEVOR"), "400");
    EXPECT_EQ(player.text_of("VAL_AFTER"), "0");
    player.tap("btn_cancel");

    player.tap(shop::offer(player, shop::hero_pack)["btn_buy"]);
    EXPECT_TRUE(player.sees("Panel_currenzyinfo"));
    EXPECT_EQ(player.text_of("BuyPlayer_Value"), "5");
    EXPECT_EQ(player.text_of("VAL_BEVOR"), "400");
    EXPECT_EQ(player.text_of("VAL_AFTER"), "0");
}

// The rates of a pack read as the served table writes them, each followed by "%".
TEST(ServedTables, APacksRatesReadAsTheTableWritesThem) {
    Player player;
    player.with_account();
    std::string table = own_table("shop");
    const std::string rates = "common=\"60\" rare=\"30\" epic=\"8\" legendary=\"1.7\" mythic=\"0.3\"";
    const std::size_t at = table.find(rates);
    ASSERT_NE(at, std::string::npos);
    table.replace(at, rates.size(), "common=\"60.0\" rare=\"30\" epic=\"08\" legendary=\"1.70\" mythic=\"0.3\"");
    serve_table(player, "shop", table);
    player.start_at("Laden");
    player.tap(shop::offer(player, shop::recruit_pack)["btn_info"]);
    std::vector<std::string> shown;
    for (const char* rarity : {"common", "rare", "epic", "legendary", "mythic"}) {
        shown.push_back(player.text_of(std::string("PlayerPackInfo/txt_") + rarity));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"60.0%", "30%", "08%", "1.70%", "0.3%"}));
}
