#pragma once

#include <span>

#include "client/widgets/card_tile.h"

namespace client {

enum class SearchGroup { sort, rarity, race, kind, skill, passive };

/// Something to filter or to sort cards by, such as "Rare", "Bow" or "Level".
struct SearchKey {
    std::string name;
    SearchGroup group;
};

/// All 42, group by group.
std::span<const SearchKey> search_keys();

/// The names of the keys that are chosen.
using SearchModes = std::vector<std::string>;

/// Chooses a key or gives it up. Skills and passives add up; in the other groups a key replaces its rival.
void select_search_mode(SearchModes& modes, const std::string& filter);

/// Names run from A to Z either way.
enum class SortOrder { lowest_first, highest_first };

/// The cards that pass every filter, ordered by the sort key if there is one; of equals the newest comes
/// first, except that `highest_first` leaves them in their order.
std::vector<CardFace> apply_search_modes(std::vector<CardFace> faces, const SearchModes& modes,
                                         SortOrder order = SortOrder::lowest_first);

} // namespace client
