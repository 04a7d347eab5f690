#pragma once

#include <string>
#include <vector>

#include "tables/items.h"

namespace tables {

/// A spaceship and its bonus: "BONUS" is `value` percent more "GOLD" or "EXP" from battles, "STATS" is
/// `value` more "Attack", "Health" or "Energy" for each card of the race `target`.
struct Ufo {
    int id = 0;
    int level = 1; ///< The player level that earns it.
    std::string typ;
    std::string target;
    std::string effect;
    int value = 0;

    bool raises_stats() const { return typ == "STATS"; }
};

/// What an event pays for the places `rank_from` to `rank_to`.
struct RankReward {
    int rank_from = 0;
    int rank_to = 0;
    std::vector<ItemStack> items;
};

/// What an inbox entry of that id says and gives.
struct Message {
    int id = 0;
    LocalizedText title;
    LocalizedText text; ///< In an event's message "{X}" is the title and "{Y}" the rank.
    std::vector<ItemStack> items;
    std::vector<RankReward> ranks;

    /// An event's message pays the items of the last bracket that holds the rank, and none when no bracket
    /// does; any other message pays its own. A bracket that begins or ends at 0, and an item whose id or
    /// amount is 0, count for nothing.
    std::vector<ItemStack> rewards(bool event, int rank) const;
};

/// An announcement.
struct NewsItem {
    int id = 0;
    std::string typ; ///< "admin" or "event".
    /// Announced that many days before the server's day, at that time of day ("09:00:00"), so that the
    /// news never look older than the game.
    int days_ago = 0;
    std::string at;
    std::string page; ///< A path on the game's site.
    LocalizedText title;
};

inline constexpr int calendar_days = 28;

Table<Ufo> read_ufos(const Element& root);
/// The inbox entries in table order. An id may occur more than once, and only its plain decimal form counts.
using Messages = std::vector<Message>;

Messages read_messages(const Element& root);
Table<NewsItem> read_news(const Element& root);
/// The login calendar's gifts, by day from 1.
Table<ItemStack> read_calendar(const Element& root);

} // namespace tables
