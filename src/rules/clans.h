#pragma once

#include <algorithm>
#include <chrono>

namespace rules {

/// Who may join a clan.
enum ClanStatus { clan_open = 1, clan_on_request = 2, clan_closed = 3 };

inline constexpr int clan_price = 50; ///< Diamonds.
inline constexpr int clan_capacity = 30;
inline constexpr int clan_planets = 30;

/// In UTF-16 units.
inline constexpr int longest_clan_name = 32;
inline constexpr int longest_clan_description = 199;

/// The search text that finds every clan.
inline constexpr const char* any_clan_name = "string.empty";

/// A member counts as active for this long after playing.
inline constexpr std::chrono::hours clan_activity_span{24};
inline constexpr int clan_bonus_tiers = 5;
inline constexpr int members_per_clan_tier = 5;
/// Percent more gold from battles.
inline constexpr int gold_per_clan_tier = 5;

constexpr int clan_bonus_tier(int active_members) {
    return std::min(active_members / members_per_clan_tier, clan_bonus_tiers);
}

} // namespace rules
