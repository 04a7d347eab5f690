/*
 * Starts story battles and settles them when they end. Starting checks the mission and difficulty,
 * takes the energy and hands both armies to the solo battle code, along with the mission id and
 * the difficulty's name. The ending, registered under the same kind "story", reads these two back
 * to record the win and work out the rewards.
 */
#include "rules/bonuses.h"
#include "server/account/belongings.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"
#include "server/story/progress.h"

namespace server {
namespace {

constexpr int difficulty_locked = 3033;

void start_battle(Call& call) {
    Account& account = call.account();
    const tables::StoryMission& mission = open_battle(account, call.number("MissionID"), call.tables);
    const std::string& difficulty_name = call.text("Type");
    const std::size_t difficulty = difficulty_named(difficulty_name);
    require(tables::is_difficulty_open(difficulty, won_difficulties(account, mission.id)), difficulty_locked);
    // Comes after all the checks on mission and difficulty, so a refused request costs no energy.
    spend_energy(call, account, mission.levels[difficulty].energy);

    Army enemy = mission_army(mission, call.tables);
    // The enemy alone is strengthened, by the percentage for the chosen difficulty; the player's
    // army goes in without this bonus.
    for (const char* effect : {"Attack", "Health"}) {
        apply_bonus(enemy, {.effect = effect, .value = rules::story_bonus_percent[difficulty]}, call.tables);
    }
    start_solo_battle(call, {.kind = "story",
                             .difficulty = difficulty_name,
                             .details = {{"mission", mission.id}},
                             .strength = mission.levels[difficulty].strength,
                             .record = {own_army(call), std::move(enemy), mission.background}});
}

// A lost battle, or a mission that the tables do not list, pays nothing and marks nothing.
RewardList end_battle(Call& call, const BattleOutcome& outcome) {
    const int id = outcome.battle.details.at("mission");
    const tables::StoryMission* mission = call.tables.story_of(id).missions.find(id);
    if (!outcome.won || mission == nullptr) {
        return {};
    }
    const std::size_t difficulty = difficulty_named(outcome.battle.difficulty);
    // Must be read before `mark_won` sets the same flag; afterwards every win would look like a
    // repeat and no diamonds would be paid.
    const bool first_win = !won_difficulties(call.account(), id)[difficulty];
    mark_won(call.account(), id, difficulty);
    return mission_rewards(mission->levels[difficulty], first_win);
}

} // namespace

void add_story_battles(Features& features) {
    features.on(ApiLinks::StartBattle, start_battle);
    features.battle_endings["story"] = end_battle;
}

} // namespace server
