/*
 * Checks the card filter from three sides: through the panel's buttons and the resulting list,
 * through the layout of the keys as more are added, and by calling apply_search_modes directly on
 * card faces built for the purpose. Keys within the rarity or sort group replace one another,
 * while skill keys add up. The tests that use the panel open the inventory first.
 */
#include "journeys/team_editing.h"

using namespace journey;

namespace {

TEST_F(TeamEditing, FiltersNarrowTheListAndSortKeysOrderIt) {
    start_at("TeamEditor");
    tap("btn_inventory");
    choose({"Common", "Rare", "Ghost", "Health", "Name"});
    // Of the five keys tapped, Rare has replaced Common and Name has replaced Health, since the
    // later key of the same group wins.
    EXPECT_EQ(user().EditorSearchMode, (SearchModes{"Rare", "Ghost", "Name"}));
    const auto names = [&] {
        std::string all;
        for (const CardFace& face : listed()) {
            all += face.card().name + " ";
        }
        return all;
    };
    EXPECT_EQ(names(), "Grumbold Grumbold Murmo Sospira Wicklet ");
    // The two Grumbolds tie on the name, and the one with the higher unit id comes first.
    EXPECT_GT(listed()[0].unit_id, listed()[1].unit_id);
    tap("btn_reverse");
    EXPECT_EQ(names(), "Wicklet Sospira Murmo Grumbold Grumbold ");

    tap("btn_filter");
    // Rare is already on, so this tap switches it off; the other three are appended in the order
    // tapped.
    for (const char* key : {"Searching_Bow", "Searching_Heal", "Searching_Rare", "Searching_King"}) {
        tap(key);
    }
    EXPECT_EQ(user().EditorSearchMode, (SearchModes{"Ghost", "Name", "Bow", "Heal", "King"}));
    EXPECT_TRUE(sees("Searching_Bow/Image") && !sees("Searching_Rare/Image"));
    shot("filter");
    tap("btn_apply_filter");
    // No owned card satisfies all the keys left, which is what brings up the empty notice.
    EXPECT_TRUE(sees("Inventory_Empty"));
    shot("no-cards");
    tap("btn_close_inventory");
    EXPECT_FALSE(sees("Inventory"));
    EXPECT_TRUE(can_reach(panel(1)));
}

TEST_F(TeamEditing, TheFilterPanelHoldsAnyNumberOfKeysInItsFrame) {
    start_at("TeamEditor");
    tap("btn_inventory");
    tap("btn_filter");
    wait(0.5f);
    const Object window = find("SearchingPanel").find("Window");
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        // Half a unit of overhang is forgiven on each side: a key sticking out by 0.4 passes, one
        // by 0.6 does not.
        constexpr float slack = 0.5f;
        return glm::all(glm::greaterThanEqual(inner.min + slack, outer.min)) &&
               glm::all(glm::lessThanEqual(inner.max - slack, outer.max));
    };
    const auto expect_fitting = [&](const Object& row) {
        const std::vector<Object> keys = row.children();
        for (size_t index = 0; index < keys.size(); ++index) {
            const engine::Rect key = keys[index].bounds();
            EXPECT_TRUE(inside(key, row.bounds()) && inside(key, window.bounds())) << keys[index].name();
            // Comparing only with earlier keys covers each pair once and never a key with itself.
            for (size_t other = 0; other < index; ++other) {
                EXPECT_TRUE(key.intersection(keys[other].bounds()).empty()) << keys[index].name();
            }
        }
    };
    for (const char* row :
         {"Keys_sort", "Keys_rarity", "Keys_race", "Keys_kind", "Keys_skill", "Keys_passive"}) {
        SCOPED_TRACE(row);
        expect_fitting(find(row));
    }

    // Each group takes a few more skills, and then many more.
    const Object skills = find("Keys_skill"), passives = find("Keys_passive");
    // The added keys stay in place from round to round, so each row holds 1, then 4, then 34 more
    // than at first. They go in while the panel is closed, and the bounds are measured after it
    // has been reopened.
    for (const int more : {1, 3, 30}) {
        SCOPED_TRACE(more);
        tap("SearchingPanel/btn_close");
        for (const Object& row : {skills, passives}) {
            for (int added = 0; added < more; ++added) {
                world().assets.prefab("filter_key").instantiate(row);
            }
        }
        tap("btn_filter");
        wait(0.5f);
        expect_fitting(skills);
        expect_fitting(passives);
        shot(fmt::format("filter-{}-more", more));
    }
}

TEST_F(TeamEditing, TheRarityFilterReadsTheUnitsOwnRarity) {
    int unit_id = 0;
    with_account([&](server::Account& owner) {
        // The last unit given is not on the board; it is made a Rare copy of its Common card.
        const auto common =
            std::ranges::find(owner.units.rbegin(), owner.units.rend(), 1, &server::Unit::rarity);
        ASSERT_NE(common, owner.units.rend());
        common->rarity = 2;
        unit_id = common->unit_id;
    });
    start_at("TeamEditor");
    tap("btn_inventory");
    const auto listed_unit = [&] { return std::ranges::count(listed(), unit_id, &CardFace::unit_id) == 1; };
    choose({"Rare"});
    EXPECT_TRUE(listed_unit());
    // Only the unit's own rarity was changed, so its card is still Common in the tables. A filter
    // that read the tables would list it here.
    choose({"Common"});
    EXPECT_FALSE(listed_unit());
}

TEST_F(TeamEditing, EveryFilterFindsCardsAndSkillsCountOnlyFromTheirLevel) {
    start_at("TeamEditor");
    std::vector<CardFace> lowest, highest;
    for (int card = 1; card <= 48; ++card) {
        lowest.push_back(CardFace::of(card, 1));
        highest.push_back(CardFace::of(card, cards().card(card).top_level()));
    }
    for (const SearchKey& key : search_keys()) {
        const size_t found = apply_search_modes(highest, {key.name}).size();
        // Every key must match at least one card at top level. Sort keys keep all 48, and any
        // other key has to drop some, or it would filter nothing.
        EXPECT_GT(found, 0u) << key.name;
        EXPECT_EQ(found == highest.size(), key.group == SearchGroup::sort) << key.name;
    }
    // The same cards match Bow less often at level 1, as a skill counts only once the card's level
    // has unlocked it.
    EXPECT_LT(apply_search_modes(lowest, {"Bow"}).size(), apply_search_modes(highest, {"Bow"}).size());
    // Without an order given, the sort runs from lowest to highest.
    EXPECT_TRUE(std::ranges::is_sorted(apply_search_modes(highest, {"Attack"}), {}, &CardFace::attack));
    EXPECT_TRUE(std::ranges::is_sorted(apply_search_modes(highest, {"Health"}, SortOrder::highest_first),
                                       std::greater(), &CardFace::health));
}

} // namespace
