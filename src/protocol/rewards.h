#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace protocol {

/// One thing that a battle earned.
struct Reward {
    std::string typ; ///< One of `reward_kind`.
    int id = 0;      ///< The item, for "ITEM".
    int value = 0;

    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (typ, id, value))

/// The values of `Reward::typ`.
namespace reward_kind {
inline constexpr const char* coin = "COIN";
inline constexpr const char* diamond = "DIAMANT";
inline constexpr const char* event_points = "EVENT";
inline constexpr const char* experience = "EXP";
inline constexpr const char* arena_points = "TANK";
inline constexpr const char* trophy = "TROPHY";
inline constexpr const char* stage_points = "STAGE_EXP";
inline constexpr const char* idle_points = "IDLEPOINTS";
inline constexpr const char* item = "ITEM";
inline constexpr const char* arena_rank = "ARENA";
} // namespace reward_kind

/// One user level reached. Of several, the last holds the values to keep.
struct LevelUp {
    int uexp = 0;    ///< Experience needed for the next level.
    int max_eng = 0; ///< The new energy cap.
    int exp = 0;     ///< Experience left after the level-up.
    int item = 0;    ///< The item given for the level.
    int itemV = 0;   ///< How many of it.
    int lvl = 0;

    bool operator==(const LevelUp&) const = default;
};
BOOST_DESCRIBE_STRUCT(LevelUp, (), (uexp, max_eng, exp, item, itemV, lvl))

/// The kind of a battle and, once it is over, its result and what it earned.
struct Rewards {
    std::string reward_result;   ///< "Win" or "Lose"; empty while the battle runs.
    std::string reward_typ;      ///< "story", "arena", "event", "eventStaffel", "idleEvent" or "online".
    std::string reward_storyTyp; ///< "normal", "hard", "veryhard" or "extreme".
    std::vector<Reward> items;
    std::vector<LevelUp> levelup;

    bool operator==(const Rewards&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rewards, (), (reward_result, reward_typ, reward_storyTyp, items, levelup))

} // namespace protocol
