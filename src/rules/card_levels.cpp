/*
 * Levels are judged by their place in tiers of `tier_size` levels: inside a tier the next level is
 * bought, the end of the first two tiers calls for a fusion, and the end of the third is the top.
 */
#include "rules/card_levels.h"

namespace rules {

std::string_view rarity_name(int rarity) {
    constexpr std::string_view names[] = {"Common", "Rare", "Epic", "Legendary", "Mythic"};
    return is_rarity(rarity) ? names[rarity - 1] : "";
}

int get_prestige(int rarity, int lvl) {
    if (!is_rarity(rarity) || lvl < 1 || lvl > top_level(rarity)) {
        return 0;
    }
    // With rarity 3 a tier has 5 levels, so 1 to 5 give 0 and 6 to 10 give 1; without the `- 1`,
    // level 5 would already count as the next tier.
    return (lvl - 1) / tier_size(rarity);
}

bool check_update_option(int lvl, int rarity) {
    return is_rarity(rarity) && lvl % tier_size(rarity) != 0;
}

bool checkFusion(int lvl, int rarity) {
    return is_rarity(rarity) && (lvl == tier_size(rarity) || lvl == 2 * tier_size(rarity));
}

bool check_max_or_fusion(int lvl, int rarity) {
    return !is_rarity(rarity) || lvl < top_level(rarity) || lvl > top_level(rarity) + 2;
}

LevelState level_state(int lvl, int rarity) {
    if (check_update_option(lvl, rarity)) {
        return LevelState::Buyable;
    }
    return check_max_or_fusion(lvl, rarity) ? LevelState::FusionNeeded : LevelState::Max;
}

std::optional<LevelProgress> calcualte_cardlvl(int lvl, int rarity, ProgressStyle style) {
    if (!is_rarity(rarity)) {
        return std::nullopt;
    }
    const int size = tier_size(rarity);
    // At a tier's end the remainder is 0: level 5 of rarity 3 shows "0 / 5" in the detail style
    // and "5 / 5" in the popup, while level 15 is full in both.
    const bool full = lvl == top_level(rarity) || (style == ProgressStyle::Popup && checkFusion(lvl, rarity));
    const int value = full ? size : lvl % size;
    return LevelProgress{value, size, std::to_string(value) + " / " + std::to_string(size)};
}

} // namespace rules
