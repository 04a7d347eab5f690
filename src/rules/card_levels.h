#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

/// Rarities run from 1 to 5. For any other, no level is buyable, a fusion point or the top.
constexpr bool is_rarity(int rarity) {
    return rarity >= 1 && rarity <= 5;
}

/// A card has three prestige tiers of this many levels each.
constexpr int tier_size(int rarity) {
    return rarity + 2;
}

constexpr int top_level(int rarity) {
    return 3 * tier_size(rarity);
}

/// "Common", "Rare", "Epic", "Legendary" or "Mythic"; empty for any other rarity.
std::string_view rarity_name(int rarity);

/// The prestige tier, 0 to 2; 0 also for a level that the card cannot have. Mind the order of the arguments.
int get_prestige(int rarity, int lvl);

/// Whether the next level can be bought for runes.
bool check_update_option(int lvl, int rarity);

/// Whether two cards of this level can be fused into one of the next.
bool checkFusion(int lvl, int rarity);

/// For a level that is not buyable: true when it needs a fusion, false when it is the top.
bool check_max_or_fusion(int lvl, int rarity);

/// What takes a card to its next level.
enum class LevelState { Buyable, FusionNeeded, Max };

LevelState level_state(int lvl, int rarity);

/// At a fusion point the detail screen shows an empty bar and the upgrade popup a full one.
enum class ProgressStyle { Detail, Popup };

/// A card's progress within its tier: the bar's value and maximum, and a text such as "2 / 5".
struct LevelProgress {
    int value = 0;
    int maximum = 0;
    std::string text;
};

/// Nothing for an unknown rarity.
std::optional<LevelProgress> calcualte_cardlvl(int lvl, int rarity, ProgressStyle style);

} // namespace rules
