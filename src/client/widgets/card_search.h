#pragma once

#include <array>
#include <span>

#include "client/widgets/card_tile.h"

namespace client {

enum class SearchGroup { sort, rarity, race, kind, skill, passive };

/// Something to filter or to sort cards by, such as "Rare", "Bow" or "Level".
struct SearchKey {
    std::string name;
    SearchGroup group;
};

/// Every key of the filter, group by group.
std::span<const SearchKey> search_keys();

/// The names of the keys that are chosen.
using SearchModes = std::vector<std::string>;

/// Which groups hold one key at most, so that a key replaces its rival there; in the others keys add up. Each
/// screen's filter has its own.
struct SearchRules {
    std::array<bool, 6> exclusive{};
    /// How many of a card's skills a skill key looks at, from the first; 0 for all of them.
    size_t skills_seen = 0;
    /// Whether a passive key looks only at the card's last passive, the one that its list shows.
    bool last_passive_only = false;

    bool is_exclusive(SearchGroup group) const { return exclusive[static_cast<size_t>(group)]; }
};

/// The team editor and the catalogue: one sort key, one rarity, one race and one kind; skills and passives
/// add up.
inline constexpr SearchRules shared_search_rules{{true, true, true, true, false, false}};
/// The classic team screen: races add up there too, so that two races leave no card. Its list knows three
/// skills and one passive of a card.
inline constexpr SearchRules classic_search_rules{{true, true, false, true, false, false}, 3, true};

/// The rules by the name that a scene gives them: "shared" or "classic".
const SearchRules& search_rules(const std::string& name);

/// Chooses a key or gives it up.
void select_search_mode(SearchModes& modes, const std::string& filter,
                        const SearchRules& rules = shared_search_rules);

/// Names run from A to Z either way.
enum class SortOrder { lowest_first, highest_first };

/// The cards that pass every filter, ordered by the sort key if there is one; of equals the newest comes
/// first, except that `highest_first` leaves them in their order.
std::vector<CardFace> apply_search_modes(std::vector<CardFace> faces, const SearchModes& modes,
                                         SortOrder order = SortOrder::lowest_first,
                                         const SearchRules& rules = shared_search_rules);

} // namespace client
