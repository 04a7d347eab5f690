/*
 * Puts the classic team screen's card list through unusual input: cards and levels that the tables
 * lack, a drag too short to lift a card, and filter keys that read fewer skills than the shared
 * ones. The first two tests work on the open screen and read its rows through the list and tray
 * components. The last needs only the loaded client, and runs the filter function on faces made by
 * hand.
 */
#include <gmock/gmock.h>

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "client/widgets/card_search.h"
#include "journeys/harness/player.h"

using namespace journey;
using ::testing::ElementsAre;

namespace {

TEST(ClassicInventory, ACardOrLevelThatTheTablesLackGivesABlankRowAndLeavesItsTileAsItIs) {
    Player player;
    int unknown_card = 0;
    tables::GameStart_Carddata_Info known;
    player.with_account().start_at("TeamEdit", [&] {
        // One above the highest id in the table is an id that no card has. The second odd unit is
        // the opposite case, a known card at a level without a row.
        unknown_card = 1 + std::ranges::max(content().cards, {}, &tables::GameStart_Carddata_Info::id).id;
        known = *content().cards.begin();
        user().Player_inventory.push_back({.unit_id = 900001, .card_id = unknown_card, .card_lvl = 2});
        user().Player_inventory.push_back({.unit_id = 900002, .card_id = known.id, .card_lvl = 99});
        // The units are registered again after the additions, and all of this happens before the
        // screen builds its rows and tiles.
        cards().registrate_playerinventory(user().Player_inventory);
        user().Teams.at(user().Team_selected - 1).Team[4].card_id = unknown_card;
    });
    const CardTile& queen = scripts().get<TeamEdit>().tile(4);
    EXPECT_EQ(queen.face().unit_id, 0);
    EXPECT_EQ(queen.object()["txt_player_lvl"].text(), "");
    // The neighbouring slot still has its king, so one unknown card neither stops the filling nor
    // shifts the tiles after it.
    EXPECT_EQ(scripts().get<TeamEdit>().tile(5).face().kind, "King");
    // Held, the blank tile shows a blank card that nothing can raise.
    player.hold(queen.object(), 1.2f);
    EXPECT_EQ(player.text_of("Upgrade/txt_level"), "Stufe: 0");
    EXPECT_EQ(player.text_of("btn_aufwerten/Text"), "MAX");
    player.tap("CanvasUpgrade/btn_close");
    const std::vector<CardFace>& rows = scripts().get<TeamEdit_InventorySortHandler>().rows();
    ASSERT_GE(rows.size(), 2u);
    // The two odd units were added last and nothing is sorted yet, so they are the last two rows.
    // They are read before the filter runs, since a rebuilt list may leave these references
    // dangling.
    const CardFace& blank = rows[rows.size() - 2];
    const CardFace& beyond = rows.back();
    EXPECT_EQ(std::tuple(blank.unit_id, blank.kind, blank.card().name, blank.card().rarity, blank.health),
              std::tuple(900001, std::string(), std::string(), 0, 0));
    // The kind comes from the card and survives. Attack and skills come from the level's row, so
    // they stay at zero and empty.
    EXPECT_EQ(std::tuple(beyond.unit_id, beyond.kind, beyond.attack, beyond.skills.size()),
              std::tuple(900002, known.type, 0, size_t(0)));
    // Both still sort and filter.
    player.tap("btn_filter");
    player.tap("Searching_Health");
    player.tap("SearchingPanel/btn_close");
    // Both odd cards are still listed. Fifteen of the sixteen tiles hold a unit and keep it out of
    // the list, while the blank one claims none. The rows are a reference, so this sees the
    // filtered list.
    EXPECT_EQ(rows.size(), user().Player_inventory.size() - 15);
}

TEST(ClassicInventory, ACardLetGoOverTheTrayGoesThereAlsoWhenItWasNeverLifted) {
    Player player;
    player.with_account().start_at("TeamEdit");
    player.tap("TabPage_Sell");
    const auto& rows = scripts().get<TeamEdit_InventorySortHandler>().rows();
    // Copied as a number, because the drop takes this card out of the rows.
    const int unit = rows.front().unit_id;
    RecyclingList& list = player.wait_for("PlayerScroller").get<RecyclingList>();
    const Vec2 from = list.cell_at(0).bounds().centre();
    // The screen keeps the tray further up; here its lower edge comes down to the finger's reach.
    const Object zone = player.find("Scroller_Sell");
    // Puts the tray's lower edge 50 above the finger. With the finger at 300 and a tray 400 high,
    // the centre goes to 550 and the edge to 350, so the target at 390 lies 40 inside.
    zone.move_to(Vec2(zone.bounds().centre().x, from.y + 50 + zone.bounds().size().y / 2));
    const Vec2 to(zone.bounds().centre().x, from.y + 90);
    ASSERT_TRUE(zone.bounds().contains(to));
    player.press(from);
    player.move(to);
    // The move was too short to lift the card, so the release alone must decide where it goes.
    EXPECT_FALSE(player.sees("Carried"));
    player.release();
    EXPECT_EQ(scripts().get<SellScrollerController>().rows().at(0).unit_id, unit);
    EXPECT_EQ(std::ranges::count(rows, unit, &CardFace::unit_id), 0);
}

TEST(ClassicInventory, ItsSkillKeysSeeThreeSkillsAndItsPassiveKeysTheLastPassive) {
    Player player;
    player.with_account().load();
    const auto skill = [](const char* type) { return tables::GameStart_Carddata_Skill{.type = type}; };
    const auto passive = [](const char* type) { return tables::GameStart_Carddata_Passiv{.type = type}; };
    std::vector<CardFace> faces(3);
    faces[0].unit_id = 1;
    // Poison comes fourth, just beyond the three skills that the classic keys read. The lower-case
    // bow is found by the key Bow, so case does not matter.
    faces[0].skills = {skill("bow"), skill("Heal"), skill("Punch"), skill("Poison")};
    faces[1].unit_id = 2;
    faces[1].skills = {skill("Poison")};
    // Only the last passive counts for the classic keys: this face answers to Cheer but not to
    // Rage, while the shared keys find both.
    faces[1].passives = {passive("Rage"), passive("Cheer")};
    faces[2].unit_id = 3;
    faces[2].passives = {passive("Rage")};

    struct Case {
        SearchModes modes;
        std::vector<int> classic, shared;
    };
    const Case cases[] = {
        {{"Poison"}, {2}, {1, 2}},
        {{"Bow", "Punch"}, {1}, {1}},
        {{"Rage"}, {3}, {2, 3}},
        {{"Cheer"}, {2}, {2}},
    };
    const auto ids = [](const std::vector<CardFace>& kept) {
        std::vector<int> listed;
        std::ranges::transform(kept, std::back_inserter(listed), &CardFace::unit_id);
        return listed;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes.front());
        // The last argument selects the classic rules, and leaving it out gives the shared ones.
        // The lists are compared in order, so the kept faces must also stay in their sequence.
        EXPECT_EQ(ids(apply_search_modes(faces, c.modes, SortOrder::highest_first, classic_search_rules)),
                  c.classic);
        EXPECT_EQ(ids(apply_search_modes(faces, c.modes, SortOrder::highest_first)), c.shared);
    }
}

} // namespace
