#pragma once

#include "tables/items.h"

namespace tables {

/// One arena rank.
struct ArenaStage {
    int lvl = 0;
    std::string world;  ///< The name of its planet.
    int points = 0;     ///< Needed for the next rank; 0 at the top.
    int deck_level = 1; ///< Of the cards of a generated opponent.
    int strength = 1;
    int gold = 0; ///< For a win, like `exp`.
    int exp = 0;
    int diamonds = 0; ///< For leaving this rank behind.
};

/// The table "arena": every stage in table order, found by rank; of two stages of one rank the first.
using ArenaStages = Table<ArenaStage>;

/// A goal on one of the task pages.
struct TaskGoal {
    std::string page; ///< "daily", "free" or "timeevent".
    int value = 0;
    std::vector<ItemStack> rewards;
};

/// Something that tasks count, with every goal that is set for it.
struct TaskKind {
    int id = 0;
    LocalizedText desc; ///< "{X}" stands for the goal.
    std::string deed;
    std::string detail; ///< Empty for all deeds of that name.
    std::vector<TaskGoal> goals;
};

/// The table "missions", by the id of the kind.
using TaskKinds = Table<TaskKind>;

ArenaStages read_arena(const Element& root);
/// Of two units of one id the later counts.
TaskKinds read_missions(const Element& root);

} // namespace tables
