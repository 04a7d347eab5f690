#include "server/story/progress.h"

#include "server/core/refusal.h"

#include <algorithm>

namespace server {
namespace {

using protocol::FinnishedStory;

constexpr int unknown_mission = 3030;
constexpr int mission_locked = 3031;
constexpr int not_a_battle = 3032;

/// In the order of `tables::difficulties`.
constexpr std::array won_flags{&FinnishedStory::normal, &FinnishedStory::hard, &FinnishedStory::veryhard,
                               &FinnishedStory::extreme};

} // namespace

const tables::StoryMission& open_mission(const Account& account, int mission_id,
                                         const tables::Tables& tables) {
    const tables::Story& story = tables.story_of(mission_id);
    const tables::StoryMission* mission = story.missions.find(mission_id);
    require(mission, unknown_mission);
    require(is_mission_open(account, story, mission_id), mission_locked);
    return *mission;
}

bool is_mission_open(const Account& account, const tables::Story& story, int mission_id) {
    const auto won_on_normal = [&](int id) { return won_difficulties(account, id).front(); };
    // As the story screen lists them: a battle is done once won on normal, a dialogue once read at all,
    // whatever its entry says of the difficulties. A chapter opens once the one before is won on normal.
    const auto done = [&](int id) {
        // An id that the table lacks neither counts nor holds the next one back.
        const tables::StoryMission* mission = story.missions.find(id);
        return !mission || (mission->is_battle() ? won_on_normal(id) : account.story.contains(id));
    };
    return story.is_mission_open(mission_id, done, won_on_normal);
}

const tables::StoryMission& open_battle(const Account& account, int mission_id,
                                        const tables::Tables& tables) {
    const tables::StoryMission& mission = open_mission(account, mission_id, tables);
    require(mission.is_battle(), not_a_battle);
    return mission;
}

std::size_t difficulty_named(const std::string& name) {
    const std::optional<std::size_t> difficulty = tables::find_difficulty(name);
    require(difficulty, refusal::bad_request);
    return *difficulty;
}

tables::WonDifficulties won_difficulties(const Account& account, int mission_id) {
    tables::WonDifficulties won{};
    if (const auto entry = account.story.find(mission_id); entry != account.story.end()) {
        std::ranges::transform(won_flags, won.begin(), [&](auto flag) { return entry->second.*flag; });
    }
    return won;
}

void mark_won(Account& account, int mission_id, std::size_t difficulty) {
    account.story[mission_id].*won_flags.at(difficulty) = true;
}

RewardList mission_rewards(const tables::MissionDifficulty& level, bool first_win) {
    namespace kind = protocol::reward_kind;
    RewardList rewards{{kind::coin, 0, level.gold}, {kind::experience, 0, level.exp}};
    if (first_win) {
        rewards.push_back({kind::diamond, 0, level.diamonds});
    }
    for (const tables::ItemStack& stack : level.items) {
        rewards.push_back({kind::item, stack.id, stack.value});
    }
    return rewards;
}

Army mission_army(const tables::StoryMission& mission, const tables::Tables& tables) {
    Army army = army_from(mission.deck, mission.p_img, tables);
    name_after_king(army, tables);
    return army;
}

} // namespace server
