#pragma once

#include "server/battle/battle.h"

namespace server {

/// An account's running battle against the computer, stored under the account's id.
struct SoloBattle {
    static constexpr const char* document_kind = "solo_battle";

    /// Its `reward_typ`, which also picks its entry of `Features::battle_endings`.
    std::string kind;
    /// Its `reward_storyTyp`.
    std::string difficulty;
    /// Whatever the ending needs to know, such as the mission or the stage.
    std::map<std::string, int> details;
    /// How well the computer plays, from 1 to 10.
    int strength = 1;
    BattleRecord record;
    std::uint64_t seed = 0;
};
BOOST_DESCRIBE_STRUCT(SoloBattle, (), (kind, difficulty, details, strength, record, seed))

/// How a battle against the computer ended. Quitting is a loss, and whatever it earns is dropped.
struct BattleOutcome {
    const SoloBattle& battle;
    const rules::Battle& final_state;
    bool won = false;
};

/// The caller's active deck with the bonuses that hold in every battle against the computer.
Army own_army(Call& call);

/// Ends the caller's running battle, if there is one, as a loss. `start_solo_battle` does so by itself; call
/// it first where the new battle depends on what that loss changes.
void abandon_solo_battle(Call& call);

/// Makes this the caller's running battle and puts it into the reply. It draws the seed.
void start_solo_battle(Call& call, SoloBattle battle);

} // namespace server
