// What the reward screen says of each thing that a battle earned, and what it adds to the account.

#include <gmock/gmock.h>

#include <algorithm>

#include "client/core/state/battle_load.h"
#include "journeys/harness/battle_driver.h"

namespace {

using namespace journey;
namespace kind = protocol::reward_kind;

// Must be a key of the item table, since name_of looks it up with at.
constexpr int green_fragment = 5;

/// The name of a row: a text of the language tables, or for an item its title.
std::string name_of(const protocol::Reward& reward, int text) {
    // An item's title comes from its id, so its row in the table below passes 0 as the text; the
    // other kinds go by the text alone.
    return reward.typ == kind::item ? tr(content().items.at(reward.id).title) : tr(text);
}

TEST(Reward, EachRowShowsTheAmountWithTheIconAndTheNameOfWhatWasEarned) {
    // An empty value stands for "Unlock": the arena rank carries the amount 1, yet its row shows a
    // word in place of a number.
    const struct {
        protocol::Reward reward;
        std::string value, icon;
        int name;
    } rows[] = {
        {{kind::coin, 0, 100}, "100", "icon_coin", 1030},          // Gold
        {{kind::coin, 0, 50}, "50", "icon_coin", 1030},            // Gold
        {{kind::diamond, 0, 5}, "5", "icon_gem", 1031},            // Diamonds
        {{kind::experience, 0, 65}, "65", "icon_exp", 1033},       // Experience
        {{kind::event_points, 0, 15}, "15", "event_cur", 1233},    // Event points
        {{kind::arena_points, 0, 20}, "20", "icon_tank", 1234},    // Arena points
        {{kind::trophy, 0, 30}, "30", "icon_medalie", 1235},       // Trophies
        {{kind::stage_points, 0, 100}, "100", "event_cur2", 1236}, // Ranking points
        {{kind::idle_points, 0, 300}, "300", "event_cur3", 1236},  // Ranking points
        {{kind::item, green_fragment, 150}, "150", "Fragment_Green", 0},
        {{kind::arena_rank, 0, 1}, "", "Arena_Planet_2", 1237}, // "Unlock", New arena: the next after rank 1
    };
    // As many as the box shows at once, each time.
    constexpr size_t shown = 6;
    Player player;
    // The eleven rows take two passes: 0 to 5, then 6 to 10, where the count is the smaller of 6
    // and 11 - 6, so 5.
    for (size_t first = 0; first < std::size(rows); first += shown) {
        const size_t count = std::min(shown, std::size(rows) - first);
        // The setup only appends, so the cell count below also relies on the list being empty when
        // each pass begins.
        player.start_at("Reward", [&] {
            battle_load().gameTyp = "arena";
            for (size_t index = first; index < first + count; ++index) {
                battle_load().Items.push_back(rows[index].reward);
            }
        });
        player.shot(std::to_string(first));
        const std::vector<Object> cells = player.find_all("reward_cell");
        // Stops the test on a wrong count, because the loop below indexes the cells up to it.
        ASSERT_EQ(cells.size(), count);
        for (size_t index = 0; index < count; ++index) {
            // Cells are matched to rows by position, so the screen has to keep the order of the
            // list.
            const auto& row = rows[first + index];
            SCOPED_TRACE(row.icon);
            EXPECT_EQ(cells[index]["value"].text(), row.value.empty() ? "Unlock" : row.value);
            EXPECT_EQ(cells[index]["icon"].get<Image>().picture.name(), row.icon);
            EXPECT_EQ(cells[index]["caption"].text(), name_of(row.reward, row.name));
        }
    }
}

// The screen adds the coins, diamonds and event points that it shows, once, and stops where the server's
// balances stop; arena points and fragments change no balance.
TEST(Reward, TheScreenAddsTheCoinsDiamondsAndEventPointsThatItShowsOnce) {
    // Both coin entries count, 150 in all: 2000 becomes 2150, while 1,999,999,900 would pass the
    // limit by 50 and stays at 2,000,000,000.
    const struct { int gold_before, gold_after; } cases[] = {{2000, 2150}, {1'999'999'900, 2'000'000'000}};
    for (const auto& [gold_before, gold_after] : cases) {
        SCOPED_TRACE(gold_before);
        Player player;
        int diamonds = 0, event_points = 0, runes = 0;
        player.start_at("Reward", [&] {
            battle_load().gameTyp = "story";
            battle_load().Items = {{kind::coin, 0, 100},        {kind::coin, 0, 50},
                                   {kind::diamond, 0, 5},       {kind::arena_points, 0, 20},
                                   {kind::event_points, 0, 15}, {kind::item, green_fragment, 150}};
            user().Gold = gold_before;
            // Only the gold is set by hand; the other balances are noted as the account has them,
            // before the screen can add to them.
            diamonds = user().Diamand;
            event_points = user().User_eventpoints;
            runes = user().Rune;
        });
        // Reads the account anew at each call, so the same check serves before and after leaving.
        const auto held = [] {
            return std::tuple(user().Gold, user().Diamand, user().User_eventpoints, user().Rune);
        };
        EXPECT_EQ(player.find_all("reward_cell").size(), 6u);
        EXPECT_EQ(held(), std::tuple(gold_after, diamonds + 5, event_points + 15, runes));
        player.tap("btn_leave");
        player.wait_for_scene("MainScreen");
        // Leaving must not add the rewards a second time.
        EXPECT_EQ(held(), std::tuple(gold_after, diamonds + 5, event_points + 15, runes));
        EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(gold_after));
    }
}

// The account starts at 90 of 100 experience. Earning 9 gives 99 and no panel, though a level-up
// is listed; 10 gives exactly 100 and opens it; 60 gives 150, but with no level-up listed the
// level and the threshold stay as they were.
TEST(Reward, ALevelUpShowsOnlyWhenTheExperienceEarnedReachesTheNextLevel) {
    const struct {
        int earned;
        bool level_up_listed, panel;
    } cases[] = {{9, true, false}, {10, true, true}, {60, false, false}};
    // What the account holds after the panel: level 8, experience 0 of 300 and a battery maximum
    // of 40. The panel itself shows the level and the item's amount, 2.
    const protocol::LevelUp level{.uexp = 300, .max_eng = 40, .exp = 0, .item = 5, .itemV = 2, .lvl = 8};
    for (const auto& reached : cases) {
        SCOPED_TRACE(
            fmt::format("{} of the 10 still missing, listed: {}", reached.earned, reached.level_up_listed));
        Player player;
        int level_before = 0;
        player.start_at("Reward", [&] {
            Battle_Load& battle = battle_load();
            battle.gameTyp = "story";
            // The arena entry is there in each case, so the "Unlock" row and the account's upgrade
            // flag are expected with or without a level-up.
            battle.Items = {{"COIN", 0, 40}, {"EXP", 0, reached.earned}, {"ARENA", 0, 1}};
            battle.Levelups = reached.level_up_listed ? std::vector{level} : std::vector<protocol::LevelUp>();
            user().User_exp = 90;
            user().User_uexp = 100;
            level_before = user().Userlvl;
        });
        // A promotion reads the same in every language.
        const std::vector<Object> values = player.find_all("scroller/value");
        EXPECT_TRUE(
            std::ranges::any_of(values, [](const Object& value) { return value.text() == "Unlock"; }));
        EXPECT_TRUE(user().Arena_upgrade);
        // With a level-up due, this first tap opens the panel and the second one, below, leaves;
        // otherwise this tap leaves at once.
        player.tap("btn_leave");
        if (reached.panel) {
            EXPECT_EQ(player.text_of("LevelUp/txt_level"), "8");
            EXPECT_EQ(player.text_of("LevelUp/txt_itemValue"), "2");
            EXPECT_EQ(std::tuple(user().Userlvl, user().User_exp, user().User_uexp, user().Max_battery),
                      std::tuple(8, 0, 300, 40));
            player.tap("btn_leave");
        } else {
            // Lets a frame pass after the tap, so that a panel opened by mistake would be there to
            // see.
            player.frame();
            EXPECT_FALSE(player.sees("LevelUp"));
            // Experience past the threshold is kept whole, not wrapped: the last case ends at 150
            // of 100.
            EXPECT_EQ(std::tuple(user().Userlvl, user().User_exp, user().User_uexp),
                      std::tuple(level_before, 90 + reached.earned, 100));
        }
        player.wait_for_scene("MainScreen");
        // Both lists are emptied by the time the main screen is reached, so nothing earned here is
        // left over for a later reward screen.
        EXPECT_TRUE(battle_load().Items.empty() && battle_load().Levelups.empty());
    }
}

// Unlike the tests above, this one writes no reward by hand: a mission is played to its end and
// the level-up comes from its reply.
TEST(Reward, TheRewardScreenShowsALevelUpBeforeItLeaves) {
    Player player;
    BattleDriver battle(player);
    // Set before the mission starts, so that what the battle earns is added to 69 and reaches the
    // next level.
    player.with_account([](server::Account& account) { account.experience = 69; });
    battle.start_mission(101, 2);
    battle.autoplay_to_reward();
    player.tap("btn_leave");
    // Compared with the level that the account has after the battle, so no level number is fixed
    // here.
    EXPECT_EQ(player.text_of("txt_level"), std::to_string(player.account().level));
    player.shot("level-up");
    player.tap("btn_leave");
    player.wait_for_scene("MainScreen");
}

} // namespace
