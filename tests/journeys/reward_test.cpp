// What the reward screen says of each thing that a battle earned.

#include <gmock/gmock.h>

#include "journeys/harness/player.h"

namespace {

using namespace journey;
namespace kind = protocol::reward_kind;

constexpr int green_fragment = 5, unlock = 1230;

/// The name of a row: a text of the language tables, or for an item its title.
std::string name_of(const protocol::Reward& reward, int text) {
    return reward.typ == kind::item ? tr(content().items.at(reward.id).title) : tr(text);
}

TEST(Reward, EachRowShowsTheAmountWithTheIconAndTheNameOfWhatWasEarned) {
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
    for (size_t first = 0; first < std::size(rows); first += shown) {
        const size_t count = std::min(shown, std::size(rows) - first);
        player.start_at("Reward", [&] {
            battle_load().gameTyp = "arena";
            for (size_t index = first; index < first + count; ++index) {
                battle_load().Items.push_back(rows[index].reward);
            }
        });
        player.shot(std::to_string(first));
        const std::vector<Object> cells = player.find_all("reward_cell");
        ASSERT_EQ(cells.size(), count);
        for (size_t index = 0; index < count; ++index) {
            const auto& row = rows[first + index];
            SCOPED_TRACE(row.icon);
            EXPECT_EQ(cells[index]["value"].text(), row.value.empty() ? tr(unlock) : row.value);
            EXPECT_EQ(cells[index]["icon"].get<Image>().picture.name(), row.icon);
            EXPECT_EQ(cells[index]["caption"].text(), name_of(row.reward, row.name));
        }
    }
}

} // namespace
