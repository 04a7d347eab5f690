#pragma once

#include "server/account/account.h"
#include "server/battle/army.h"
#include "server/core/features.h"
#include "tables/tables.h"

namespace server {

/// Refuses a mission that does not exist, or that the story screen would not offer this account yet.
const tables::StoryMission& open_mission(const Account& account, int mission_id,
                                         const tables::Tables& tables);
/// The same, and refuses a dialogue.
const tables::StoryMission& open_battle(const Account& account, int mission_id, const tables::Tables& tables);
/// Whether the story screen offers the mission to this account.
bool is_mission_open(const Account& account, const tables::Story& story, int mission_id);

/// The index of a difficulty; refuses an unknown name.
std::size_t difficulty_named(const std::string& name);

tables::WonDifficulties won_difficulties(const Account& account, int mission_id);
void mark_won(Account& account, int mission_id, std::size_t difficulty);

/// The army that a mission's battle is fought against, under the name and picture of its king, whom the
/// battle's match-up shows; the mission itself goes by the card that pictures it.
Army mission_army(const tables::StoryMission& mission, const tables::Tables& tables);

/// What one win pays. Only the first on each difficulty pays diamonds.
RewardList mission_rewards(const tables::MissionDifficulty& level, bool first_win);

} // namespace server
